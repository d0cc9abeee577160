#pragma once

#include "engine/core/component.h"
#include "engine/core/math/bounds.h"
#include "engine/core/math/vector3.h"

namespace engine {

// A box-shaped collider. Nothing collides headless; it keeps the box that touch and layout code read,
// and the widget package's event system hit-tests enabled ones.
class BoxCollider : public Component {
  ENGINE_OBJECT(BoxCollider, Component)

  // Saved fields, in the object's local space.
  Vector3 center;
  Vector3 size{1.0f, 1.0f, 1.0f};
  bool enabled = true;

  // The world-space axis-aligned box around the collider's box, as placed, turned and scaled by its
  // transform.
  Bounds bounds() const;
};

}  // namespace engine
