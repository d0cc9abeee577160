#pragma once

#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"

namespace engine {

class Camera;
class GameObject;

// One pointer event: where the pointer is (screen pixels), how far it moved since the last frame,
// the object under it and the object it went down on.
struct PointerEventData {
  Vector2 position;
  Vector2 delta;
  Ref<GameObject> pointerCurrentRaycast;
  Ref<GameObject> pointerPress;
  const Camera* eventCamera = nullptr;
};

// The pointer events a component hears when it implements their interface.
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& event) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& event) = 0;
};
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEventData& event) = 0;
};

}  // namespace engine
