#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>

#include "engine/core/yieldable.h"

namespace Halcyra {

// Watches one wait for a caller that wants callbacks: `updateAction` at every step (the last one
// included), `completeAction` once the wait has finished. Either may be empty.
class CustomYieldAction {
 public:
  using Action = std::function<void()>;

  CustomYieldAction(std::shared_ptr<engine::Yieldable> wait, Action updateAction, Action completeAction)
      : wait_(std::move(wait)), updateAction_(std::move(updateAction)), completeAction_(std::move(completeAction)) {}

  // Runs the update action, then answers whether the wait goes on (asked once per frame).
  bool Update();
  void Complete();

 private:
  std::shared_ptr<engine::Yieldable> wait_;
  Action updateAction_;
  Action completeAction_;
};

// The facade's actions, oldest first, stepped once per frame. An action leaves the list before its
// completion runs, and a failing callback is logged: the other actions and the frame go on.
class CustomYieldActionHandler {
 public:
  void Record(std::shared_ptr<CustomYieldAction> agent) { actions_.push_back(std::move(agent)); }
  void Update();
  // Drops every action without running any of its callbacks.
  void Clear();
  size_t Count() const { return actions_.size(); }

 private:
  std::list<std::shared_ptr<CustomYieldAction>> actions_;
  uint64_t clears_ = 0;
};

}  // namespace Halcyra
