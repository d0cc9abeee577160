#pragma once

#include <memory>

#include "foundation/frame_event_list.h"
#include "foundation/task.h"

namespace Halcyra {

// A periodic timer stepped by the scheduler's frame event in game time times its Speed. When its
// countdown reaches zero it runs its task and starts the next interval; time beyond the interval is
// dropped, so the task runs at most once per frame. A task that fails runs again at the next frame
// event. It counts from creation until Dispose; the frame event holds it meanwhile, so an owner
// disposes it when it is destroyed or replaces it.
class RepeatedTimer {
 public:
  // First firing after one interval. Throws std::invalid_argument without a task.
  static std::shared_ptr<RepeatedTimer> Repeat(float interval, Task task);
  // First firing after the delay, then every interval. Throws std::invalid_argument without a task.
  static std::shared_ptr<RepeatedTimer> RepeatTime(float delay, float interval, Task task);

  // Stops the timer for good; further calls do nothing.
  void Dispose();

  // Factor on the frame time, 1 at creation: 2 runs twice as fast, 0 pauses, a negative value makes the
  // countdown grow so the timer does not fire.
  float Speed() const { return speed_; }
  void set_Speed(float speed) { speed_ = speed; }

 private:
  struct Token {};

 public:
  RepeatedTimer(Token, float remaining, float interval, Task task);

 private:
  static std::shared_ptr<RepeatedTimer> Start(float remaining, float interval, Task task);
  void Step();

  float remaining_;
  float interval_;
  float speed_ = 1;
  Task task_;
  bool disposed_ = false;
  FrameEventList::Subscription step_;
};

}  // namespace Halcyra
