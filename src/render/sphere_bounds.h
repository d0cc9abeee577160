#pragma once

#include "engine/core/math/vector3.h"

namespace Halcyra {

// A sphere, with an overlap test.
struct SphereBounds {
  engine::Vector3 center;
  float radius = 0.0f;

  SphereBounds() = default;
  SphereBounds(engine::Vector3 sphereCenter, float sphereRadius)
      : center(sphereCenter), radius(sphereRadius) {}

  engine::Vector3 Center() const { return center; }
  float Radius() const { return radius; }
  // True when the spheres overlap or touch.
  bool Intersects(const SphereBounds& other) const {
    const float reach = radius + other.radius;
    return (center - other.center).sqrMagnitude() <= reach * reach;
  }
};

}  // namespace Halcyra
