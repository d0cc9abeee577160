#pragma once

#include "engine/core/math/vector3.h"

namespace engine {

class Collider;

// Where a ray met a collider: the point, the surface's normal there (facing the ray), the distance
// along the ray and the collider.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Collider* collider = nullptr;
};

}  // namespace engine
