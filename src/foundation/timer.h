#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/task.h"

namespace Halcyra {

// A one-shot timer stepped by the scheduler's frame event in game time: it runs its task once, in the
// first frame event at which its accumulated frame time reaches the delay, then goes back to a pool of
// free timers for reuse. A Timer value is a handle; the handle of a timer that went back to the pool
// names nothing any more, so a late Dispose through it cannot cancel the timer's next use.
class Timer {
 public:
  // Takes a timer from the pool (the one that went back last) or makes one, and starts it. A delay of
  // 0 or less fires at the next frame event; a timer made during a frame event is first stepped at the
  // next one.
  static Timer Delay(float delay, Task task);

  // A handle that names no timer.
  Timer() = default;

  // Cancels the timer and returns it to the pool, unless it went back already or its task is running
  // (a task that disposes its own timer changes nothing; the timer goes back right after the task).
  void Dispose();

  // Handles are equal when they name the same pooled timer object, whichever use it is in.
  bool operator==(const Timer& other) const { return slot_ == other.slot_; }

 private:
  struct Slot;
  Timer(std::shared_ptr<Slot> slot, uint64_t generation) : slot_(std::move(slot)), generation_(generation) {}

  // The disposed timers, the one that went back last at the end.
  static std::vector<std::shared_ptr<Slot>>& FreeTimers();
  static std::shared_ptr<Slot> Acquire();
  static void Start(const std::shared_ptr<Slot>& slot);
  static void Tick(const std::shared_ptr<Slot>& slot);
  static void Dispose(const std::shared_ptr<Slot>& slot);

  std::shared_ptr<Slot> slot_;
  uint64_t generation_ = 0;
};

}  // namespace Halcyra
