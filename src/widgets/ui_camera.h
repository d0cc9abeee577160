#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace widgets {

// A camera that widgets are seen and touched through (it needs an engine camera on its object), and the
// widget package's event system. Once a frame, in the update of the first enabled UI camera, the system
// reads the engine's injected touches and the primary mouse button and hit-tests the enabled box
// colliders of active objects on the camera's event layers (its culling mask and event receiver mask):
// cameras of higher depth first; among the colliders under the point the one whose panel is deepest,
// then whose widget (on its object, else the deepest below it) is deepest, wins; missing ones count 0,
// and of equals the first in scene order. The hit object hears (UIEventReceiver) a press (true) when
// the touch goes down, drags with the pixel movement once the touch has moved past the drag threshold
// (the first carries all the movement since the press), a press (false) when it is released and then
// a click when it is released over the object it pressed without having dragged. A cancelled touch
// does not click. The object a touch went down on, or none, becomes the selected object.
class UICamera : public engine::Behaviour {
  ENGINE_OBJECT(UICamera, engine::Behaviour)

 public:
  // A pointer: a touch by its finger id, or the primary mouse button.
  struct Touch {
    int32_t id = 0;
    engine::Vector2 position;
    engine::Vector2 delta;       // the movement of its last drag event, or of this frame
    engine::Vector2 totalDelta;  // since the press
    engine::Ref<engine::GameObject> pressed;
    engine::Ref<engine::GameObject> current;  // what it was last over
    engine::Ref<UICamera> pressedCamera;
    bool dragStarted = false;
  };
  static constexpr int32_t kMouseId = -1;

  // Saved fields.
  int32_t eventReceiverMask = -1;
  float mouseDragThreshold = 4.0f;
  float touchDragThreshold = 40.0f;

  // The enabled UI cameras, in the order they were enabled.
  static const std::vector<UICamera*>& list();
  // The camera of the event being handled, else of the last hit.
  static UICamera* currentCamera();
  // The touch being handled; nullptr outside the event system's dispatch.
  static const Touch* currentTouch();
  // What the mouse pointer is over this frame, also when asked before the event system's update has
  // run: tested again in the frames where the pointer moved or the primary button is held or released,
  // and dropped when it is deactivated.
  static engine::GameObject* hoveredObject();
  // What the touch (or kMouseId) presses; nullptr when it presses nothing.
  static engine::GameObject* GetPressed(int32_t touchId);
  // What the touches and the mouse press now (each object once a touch).
  static std::vector<engine::GameObject*> pressedObjects();
  // What the last touch to go down pressed (text input goes to it); nullptr for nothing.
  static engine::GameObject* selectedObject();

  // The object whose collider the screen point hits; the hitting camera goes to `camera` when given.
  static engine::GameObject* Raycast(engine::Vector2 screenPoint, UICamera** camera = nullptr);
  // The frame's input, as the first camera's update runs it.
  static void ProcessEvents();

  engine::Camera* cachedCamera() const;
  // Where the ray through the screen point meets the plane of the surface (its local z = 0), in world
  // space; none without a camera or when the ray runs along the plane.
  std::optional<engine::Vector3> ScreenPointOnPlane(engine::Vector2 screenPoint,
                                                    const engine::Transform& surface) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace widgets
