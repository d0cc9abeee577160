#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/async_operation.h"
#include "engine/core/pooled_allocation.h"
#include "engine/core/yieldable.h"

namespace engine {

class Coroutine;
class CoroutineHandle;

namespace detail {

struct CoroutineState;
struct CoroutinePromise;

// The kinds from Nested on hold something that the next wait releases.
enum class WaitKind {
  NextFrame,
  Seconds,
  RealSeconds,
  FixedUpdate,
  EndOfFrame,
  Nested,
  Yieldable,
  Async,
  Routine,
};

// What a suspended routine waits for, as its last co_yield said.
struct CoroutineWait {
  WaitKind kind = WaitKind::NextFrame;
  double seconds = 0;
  std::coroutine_handle<CoroutinePromise> nested;
  std::shared_ptr<Yieldable> heldYieldable;
  Yieldable* yieldable = nullptr;
  std::shared_ptr<AsyncOperation> async;
  std::weak_ptr<CoroutineState> routine;
};

struct CoroutinePromise {
  CoroutineWait wait;
  std::exception_ptr exception;

  static void* operator new(std::size_t size) { return AllocateFrame(size); }
  static void operator delete(void* frame, std::size_t size) { FreeFrame(frame, size); }

  Coroutine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { exception = std::current_exception(); }

  std::suspend_always yield_value(std::nullptr_t) { return Wait(WaitKind::NextFrame); }
  std::suspend_always yield_value(WaitForSeconds w) { return Wait(WaitKind::Seconds, w.seconds); }
  std::suspend_always yield_value(WaitForSecondsRealtime w) { return Wait(WaitKind::RealSeconds, w.seconds); }
  std::suspend_always yield_value(WaitForFixedUpdate) { return Wait(WaitKind::FixedUpdate); }
  std::suspend_always yield_value(WaitForEndOfFrame) { return Wait(WaitKind::EndOfFrame); }
  std::suspend_always yield_value(Coroutine&& nested);
  std::suspend_always yield_value(Yieldable& yieldable);
  std::suspend_always yield_value(std::shared_ptr<Yieldable> yieldable);
  template <class Y>
    requires std::is_base_of_v<Yieldable, Y>
  std::suspend_always yield_value(std::shared_ptr<Y> yieldable) {
    return yield_value(std::static_pointer_cast<Yieldable>(std::move(yieldable)));
  }
  std::suspend_always yield_value(std::shared_ptr<AsyncOperation> operation);
  template <class A>
    requires std::is_base_of_v<AsyncOperation, A>
  std::suspend_always yield_value(std::shared_ptr<A> operation) {
    return yield_value(std::static_pointer_cast<AsyncOperation>(std::move(operation)));
  }
  std::suspend_always yield_value(const CoroutineHandle& running);

 private:
  // Records the next wait; only a previous wait that held something has anything to release.
  std::suspend_always Wait(WaitKind kind, double seconds = 0) {
    if (wait.kind >= WaitKind::Nested) {
      wait.heldYieldable.reset();
      wait.yieldable = nullptr;
      wait.async.reset();
      wait.routine.reset();
    }
    wait.kind = kind;
    wait.seconds = seconds;
    return {};
  }
};

}  // namespace detail

// The return type of a routine. A routine is written as a C++ coroutine and suspends with co_yield:
//   nullptr                      until the next frame
//   WaitForSeconds{s}            s seconds of game time
//   WaitForSecondsRealtime{s}    s seconds of real time
//   WaitForFixedUpdate{}         until after the next fixed step
//   WaitForEndOfFrame{}          until the end of this frame
//   another routine (Coroutine)  runs it at once, to its end, then goes on
//   a Yieldable (by reference or shared_ptr), a shared_ptr to an AsyncOperation, a CoroutineHandle
//                                until it is done
// Start it with Behaviour::StartCoroutine.
class Coroutine {
 public:
  using promise_type = detail::CoroutinePromise;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Coroutine(Handle handle) : handle_(handle) {}
  Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Coroutine& operator=(Coroutine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Coroutine() {
    if (handle_) handle_.destroy();
  }

  // Gives up ownership of the routine's frame.
  Handle release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// Names a started routine, to stop it or wait for it. Reads as not running once it ended.
class CoroutineHandle {
 public:
  CoroutineHandle() = default;
  explicit CoroutineHandle(std::weak_ptr<detail::CoroutineState> state) : state_(std::move(state)) {}

  bool running() const;
  explicit operator bool() const { return running(); }
  const std::weak_ptr<detail::CoroutineState>& state() const { return state_; }

 private:
  std::weak_ptr<detail::CoroutineState> state_;
};

inline Coroutine detail::CoroutinePromise::get_return_object() {
  return Coroutine(Coroutine::Handle::from_promise(*this));
}

inline std::suspend_always detail::CoroutinePromise::yield_value(Coroutine&& nested) {
  Wait(WaitKind::Nested);
  wait.nested = nested.release();
  return {};
}

inline std::suspend_always detail::CoroutinePromise::yield_value(Yieldable& yieldable) {
  Wait(WaitKind::Yieldable);
  wait.yieldable = &yieldable;
  return {};
}

inline std::suspend_always detail::CoroutinePromise::yield_value(std::shared_ptr<Yieldable> yieldable) {
  Wait(WaitKind::Yieldable);
  wait.yieldable = yieldable.get();
  wait.heldYieldable = std::move(yieldable);
  return {};
}

inline std::suspend_always detail::CoroutinePromise::yield_value(std::shared_ptr<AsyncOperation> operation) {
  Wait(WaitKind::Async);
  wait.async = std::move(operation);
  return {};
}

inline std::suspend_always detail::CoroutinePromise::yield_value(const CoroutineHandle& running) {
  Wait(WaitKind::Routine);
  wait.routine = running.state();
  return {};
}

}  // namespace engine
