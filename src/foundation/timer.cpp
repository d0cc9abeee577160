/*
 * Runs a task once after a delay in game time, on pooled slots. Delay takes a slot from the free
 * list and subscribes it to the frame event; Tick counts down, runs the task and hands the slot
 * back through Dispose. A Timer handle pairs a slot with the generation it was made for, so it has
 * no effect once that use has ended.
 */
#include "foundation/timer.h"

#include <vector>

#include "engine/core/console.h"
#include "engine/core/time.h"
#include "foundation/scheduler.h"

namespace Halcyra {

struct Timer::Slot {
  float delay = 0;
  Task task;
  bool running = false;
  float remaining = 0;
  bool disposed = false;
  // Counts the uses that ended, so handles of earlier uses can be told apart.
  uint64_t generation = 0;
  FrameEventList::Subscription tick;
};

std::vector<std::shared_ptr<Timer::Slot>>& Timer::FreeTimers() {
  static std::vector<std::shared_ptr<Slot>> free_timers;
  return free_timers;
}

Timer Timer::Delay(float delay, Task task) {
  std::shared_ptr<Slot> slot = Acquire();
  slot->delay = delay;
  slot->task = std::move(task);
  Start(slot);
  return Timer(slot, slot->generation);
}

void Timer::Dispose() {
  if (slot_ && slot_->generation == generation_) Dispose(slot_);
}

std::shared_ptr<Timer::Slot> Timer::Acquire() {
  std::vector<std::shared_ptr<Slot>>& free_timers = FreeTimers();
  if (free_timers.empty()) return std::make_shared<Slot>();
  std::shared_ptr<Slot> slot = std::move(free_timers.back());
  free_timers.pop_back();
  slot->disposed = false;
  return slot;
}

void Timer::Start(const std::shared_ptr<Slot>& slot) {
  slot->remaining = slot->delay;
  slot->tick = Scheduler::FrameEvent().Add([slot] { Tick(slot); });
}

void Timer::Tick(const std::shared_ptr<Slot>& slot) {
  slot->remaining -= engine::Time::deltaTime();
  if (slot->remaining > 0) return;
  if (slot->task) {
    slot->running = true;
    try {
      slot->task();
    } catch (...) {
      engine::Debug::LogError("Timer::Exe task:" + DescribeFailure(std::current_exception()));
    }
    slot->running = false;
  }
  Dispose(slot);
}

void Timer::Dispose(const std::shared_ptr<Slot>& slot) {
  // A Dispose from inside the running task is ignored, as clearing the task would destroy the
  // function being executed; Tick disposes the slot right after.
  if (slot->disposed || slot->running) return;
  slot->disposed = true;
  Scheduler::FrameEvent().Remove(slot->tick);
  slot->task = nullptr;
  // A handle made at generation 0 stops matching here, so it cannot stop the slot's next use at
  // generation 1.
  ++slot->generation;
  FreeTimers().push_back(slot);
}

}  // namespace Halcyra
