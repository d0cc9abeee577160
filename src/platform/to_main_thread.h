#pragma once

#include "engine/core/behaviour.h"
#include "foundation/task.h"

namespace Halcyra {

// Carries work from the device's threads to the main thread. Device callbacks may not touch scene
// objects, textures or the Lua state: they copy what they got and post a task, and the host
// component runs the posted tasks once a frame, in posting order. The queue is class-wide (one per
// process); tasks posted before the host exists wait for its first frame. A batch is taken out under
// the lock and run without it, so posting never waits for a running batch, and a task posted while a
// batch runs (from another thread, or from a task) runs in the next frame. A failing task is logged at
// error level with its full text and the rest of the batch runs.
class ToMainThread : public engine::Behaviour {
  ENGINE_OBJECT(ToMainThread, engine::Behaviour)

 public:
  // Any thread; never runs or waits for the task.
  static void PostTask(Task task);
  // Makes the hidden object "ToMainThread", kept across scene loads, with the host component, unless
  // one was made before. The system calls it once, after the first scene has loaded.
  static void CreateHostObject();
  // The host component, or none before it is made.
  static ToMainThread* instance();

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Halcyra
