#include "foundation/repeated_timer.h"

#include <stdexcept>

#include "engine/core/time.h"
#include "foundation/scheduler.h"

namespace Halcyra {

RepeatedTimer::RepeatedTimer(Token, float remaining, float interval, Task task)
    : remaining_(remaining), interval_(interval), task_(std::move(task)) {}

std::shared_ptr<RepeatedTimer> RepeatedTimer::Repeat(float interval, Task task) {
  return Start(interval, interval, std::move(task));
}

std::shared_ptr<RepeatedTimer> RepeatedTimer::RepeatTime(float delay, float interval, Task task) {
  return Start(delay, interval, std::move(task));
}

std::shared_ptr<RepeatedTimer> RepeatedTimer::Start(float remaining, float interval, Task task) {
  if (!task) throw std::invalid_argument("RepeatedTimer needs a task");
  auto timer = std::make_shared<RepeatedTimer>(Token{}, remaining, interval, std::move(task));
  timer->step_ = Scheduler::FrameEvent().Add([timer] { timer->Step(); });
  return timer;
}

void RepeatedTimer::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  Scheduler::FrameEvent().Remove(step_);
}

void RepeatedTimer::Step() {
  remaining_ -= engine::Time::deltaTime() * speed_;
  if (remaining_ > 0) return;
  // A failing task leaves the interval spent, so it runs again at the next frame event; the failure
  // goes on to the frame event, which logs it.
  task_();
  remaining_ = interval_;
}

}  // namespace Halcyra
