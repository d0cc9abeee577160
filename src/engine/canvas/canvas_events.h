#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine {

class Graphic;

// Pointer events of the canvas UI, once a frame as a lead hook of the Update phase (before the
// updates). The primary pointer (the injected mouse position and button 0) hits the topmost graphic
// that takes hits, whose rectangle holds the point seen through its canvas's event camera and whose
// hit filter accepts it; later siblings and their children lie above earlier ones. Enter and exit go
// to the nearest handler at or above the object hit when it changes; down when the button goes down
// and drag (with the pixel delta) while it is held and the pointer moves go to the nearest handler at
// or above the object pressed; up when it is released goes there too, and click as well when the
// nearest click handler above what the pointer is over then is the same object.
class CanvasEvents {
 public:
  static void EnsureHook();
  static void Run();
  // The topmost graphic under a screen point, or none.
  static Graphic* RaycastTopmost(Vector2 screenPoint);

  // Sends the event to the handlers on that object itself; true when one heard it.
  template <class Handler, class Call>
  static bool Execute(GameObject* target, Call call);
  // Sends it to the nearest object at or above target that has such a handler; that object, or none.
  template <class Handler, class Call>
  static GameObject* ExecuteHierarchy(GameObject* target, Call call);
  // The nearest object at or above target with such a handler, or none.
  template <class Handler>
  static GameObject* GetEventHandler(GameObject* target);

  // Forgets the pointer's state (for tests).
  static void Reset();

 private:
  template <class Handler>
  static bool Hears(const Handler* handler);
  static GameObject* ParentOf(const GameObject* object);
};

template <class Handler>
bool CanvasEvents::Hears(const Handler* handler) {
  const auto* behaviour = dynamic_cast<const Behaviour*>(handler);
  return !behaviour || behaviour->isActiveAndEnabled();
}

template <class Handler, class Call>
bool CanvasEvents::Execute(GameObject* target, Call call) {
  if (!target) return false;
  bool heard = false;
  const Ref<GameObject> alive(target);
  for (Handler* handler : target->GetComponents<Handler>()) {
    if (!alive) break;
    if (!Hears(handler)) continue;
    heard = true;
    call(*handler);
  }
  return heard;
}

template <class Handler>
GameObject* CanvasEvents::GetEventHandler(GameObject* target) {
  for (GameObject* node = target; node; node = ParentOf(node)) {
    for (Handler* handler : node->GetComponents<Handler>()) {
      if (Hears(handler)) return node;
    }
  }
  return nullptr;
}

template <class Handler, class Call>
GameObject* CanvasEvents::ExecuteHierarchy(GameObject* target, Call call) {
  GameObject* handlerObject = GetEventHandler<Handler>(target);
  Execute<Handler>(handlerObject, call);
  return handlerObject;
}

}  // namespace engine
