#pragma once

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/math/vector3.h"

namespace engine::ray_box {

// Where a ray (origin, direction) crosses an axis-aligned box, as parameters along the direction:
// entering at `enter`, leaving at `leave`. False when the line misses the box; a zero direction
// component misses unless the origin lies between the box's faces on that axis.
inline bool Slabs(Vector3 origin, Vector3 direction, Vector3 min, Vector3 max, float& enter, float& leave,
                  int* enterAxis = nullptr) {
  enter = -std::numeric_limits<float>::infinity();
  leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float o = origin[axis], d = direction[axis];
    if (d == 0.0f) {
      if (o < min[axis] || o > max[axis]) return false;
      continue;
    }
    float near = (min[axis] - o) / d, far = (max[axis] - o) / d;
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      if (enterAxis) *enterAxis = axis;
    }
    leave = std::min(leave, far);
    if (enter > leave) return false;
  }
  return true;
}

}  // namespace engine::ray_box
