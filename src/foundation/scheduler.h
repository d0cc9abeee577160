#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "foundation/frame_event_list.h"
#include "foundation/task.h"

namespace Halcyra {

// The framework's main-thread clock and dispatcher. Its state is class-wide; one scheduler component,
// on the object "Scheduler" that the system makes once the first scene has loaded, runs the frame step
// in its per-frame update:
//   1. the frame-event handlers, in subscription order;
//   2. the tasks posted from any thread before the step took them;
//   3. the delayed tasks.
// A task or handler that throws is logged (handlers on the engine console, tasks at Error through the
// logger "Scheduler") and the others still run.
class Scheduler : public engine::Behaviour {
  ENGINE_OBJECT(Scheduler, engine::Behaviour)

  // Starts the routine on the scheduler's component; it advances as the engine drives coroutines for as
  // long as the scheduler object lives. Throws std::logic_error before the scheduler object exists or
  // after it was destroyed; nothing is started then.
  static engine::CoroutineHandle RunCoroutine(engine::Coroutine routine);
  // Stops the routine when the scheduler object is alive; does nothing otherwise.
  static void StopRunCoroutine(const engine::CoroutineHandle& routine);

  // Any thread. The task runs on the main thread at the next frame step; tasks of one thread run in
  // the order they were posted. A task posted while the posted tasks of a step run waits for the next.
  static void PostTask(Task task);
  // Main thread. The task runs at the next delayed phase: later in this frame step when called before
  // that phase, at the next step when called from a delayed task.
  static void Delay(Task task);
  // Main thread. Handlers subscribed while the frame event runs are first called at the next step.
  static FrameEventList& FrameEvent();

  // Makes the object "Scheduler", kept across scene loads, with the scheduler component, unless a live
  // one exists. The system calls this once, after the first scene has loaded and before its objects'
  // first update, so a scheduler destroyed later is not made again.
  static void CreateSchedulerObject();
  // The scheduler component, or none before it is made and after it is destroyed.
  static Scheduler* instance();

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Halcyra
