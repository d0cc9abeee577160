#pragma once

#include "engine/core/component.h"
#include "engine/core/math/bounds.h"
#include "engine/core/math/vector3.h"

namespace engine {

// A box-shaped collider. Nothing collides headless; it keeps the box that touch and layout code read.
class BoxCollider : public Component {
  ENGINE_OBJECT(BoxCollider, Component)

  // Saved fields.
  Vector3 size{1.0f, 1.0f, 1.0f};  // in the object's local space

  // The world-space axis-aligned box around the collider's box, as placed, turned and scaled by its
  // transform.
  Bounds bounds() const;
};

}  // namespace engine
