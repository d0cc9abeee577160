#pragma once

#include "engine/core/math/vector3.h"

namespace engine {

// A half-line from an origin along a unit direction.
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward;

  Ray() = default;
  Ray(Vector3 origin_value, Vector3 direction_value) : origin(origin_value), direction(direction_value.normalized()) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
