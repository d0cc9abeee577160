#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/delegate.h"
#include "engine/anim/animator_state_info.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace Halcyra {

// A listener of animator events: gets the event's parameter text and the state being played. Copies
// are the same listener, and two listeners are equal only when one is a copy of the other, so the
// value that ListenEvent returns is the token that UnlistenEvent takes.
class AnimatorEventHandler {
 public:
  using Function = std::function<void(const std::string& param, const engine::AnimatorStateInfo& info)>;

  AnimatorEventHandler() = default;
  AnimatorEventHandler(Function function);  // NOLINT(google-explicit-constructor): a handler is its function

  explicit operator bool() const { return function_ && *function_; }
  void operator()(const std::string& param, const engine::AnimatorStateInfo& info) const {
    (*function_)(param, info);
  }
  bool operator==(const AnimatorEventHandler& other) const { return function_ == other.function_; }

 private:
  std::shared_ptr<const Function> function_;
};

// Sits on the object of an animator and passes the events that the animator's states raise to the
// listeners of each event name, in the order they were added.
class AnimatorEventDispatcher final : public engine::Behaviour {
  ENGINE_OBJECT(AnimatorEventDispatcher, engine::Behaviour)

 public:
  // Adds the handler under the name and returns it; an empty handler adds nothing.
  AnimatorEventHandler ListenEvent(const std::string& eventName, AnimatorEventHandler handler);
  // Removes the last registration of the handler under the name; the name goes with its last handler.
  void UnlistenEvent(const std::string& eventName, const AnimatorEventHandler& handler);
  // Calls the name's handlers as they were when the dispatch began. A handler that throws ends the
  // dispatch: the failure is logged at exception level and later handlers are not called.
  void DispatchEvent(const std::string& eventName, const std::string& param,
                     const engine::AnimatorStateInfo& info);
  // Calls the completion handler at the next dispatch of the name, whatever its parameter, once; one
  // that throws stays registered for the next dispatch. Without a completion handler it reports an
  // assertion failure and registers nothing.
  void WaitEvent(const std::string& eventName, AnimatorEventHandler completion);

  // The names that have handlers, with how many each has.
  std::map<std::string, std::size_t> ListenedEvents() const;

 private:
  using Chain = base::Delegate<void(const std::string&, const engine::AnimatorStateInfo&)>;

  // The one-shot listener of WaitEvent: calls the completion, then takes itself out of the name's chain.
  struct InvokeOnce {
    engine::Ref<AnimatorEventDispatcher> dispatcher;
    std::string eventName;
    AnimatorEventHandler completion;
    std::shared_ptr<base::DelegateToken> token;
    void operator()(const std::string& param, const engine::AnimatorStateInfo& info) const;
  };

  void Remove(const std::string& eventName, base::DelegateToken token);

  std::map<std::string, Chain> eventDelegates;
};

}  // namespace Halcyra
