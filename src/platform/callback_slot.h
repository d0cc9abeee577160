#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace Halcyra {

// One callable or none, replaced on the main thread and read from any thread; replacing and
// reading are atomic.
template <class... A>
class CallbackSlot {
 public:
  using Callback = std::function<void(A...)>;

  void Set(Callback callback) {
    auto held = callback ? std::make_shared<const Callback>(std::move(callback)) : nullptr;
    std::lock_guard lock(mutex_);
    held_ = std::move(held);
  }
  bool IsSet() const {
    std::lock_guard lock(mutex_);
    return held_ != nullptr;
  }
  // Calls what the slot holds now; nothing when it is empty.
  void Invoke(A... args) const {
    std::shared_ptr<const Callback> held;
    {
      std::lock_guard lock(mutex_);
      held = held_;
    }
    if (held) (*held)(args...);
  }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<const Callback> held_;
};

}  // namespace Halcyra
