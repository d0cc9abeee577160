#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/math/vector3.h"

namespace engine::ray_box {

// Narrows [enter, leave] to where a ray along one axis lies between the box's two faces on it; false
// when that leaves nothing. A zero direction keeps all or nothing, by where the origin lies.
inline bool Slab(float origin, float direction, float min, float max, float& enter, float& leave,
                 bool& entered) {
  entered = false;
  if (direction == 0.0f) return origin >= min && origin <= max;
  float near = (min - origin) / direction, far = (max - origin) / direction;
  if (near > far) std::swap(near, far);
  if (near > enter) {
    enter = near;
    entered = true;
  }
  leave = std::min(leave, far);
  return enter <= leave;
}

// Where a ray (origin, direction) crosses an axis-aligned box, as parameters along the direction:
// entering at `enter` (through the faces of axis `enterAxis`, 0 to 2, when asked), leaving at
// `leave`. False when the line misses the box.
inline bool Slabs(Vector3 origin, Vector3 direction, Vector3 min, Vector3 max, float& enter, float& leave,
                  int* enterAxis = nullptr) {
  enter = -std::numeric_limits<float>::infinity();
  leave = std::numeric_limits<float>::infinity();
  bool entered = false;
  int axis = 0;
  if (!Slab(origin.x, direction.x, min.x, max.x, enter, leave, entered)) return false;
  if (!Slab(origin.y, direction.y, min.y, max.y, enter, leave, entered)) return false;
  if (entered) axis = 1;
  if (!Slab(origin.z, direction.z, min.z, max.z, enter, leave, entered)) return false;
  if (entered) axis = 2;
  if (enterAxis) *enterAxis = axis;
  return true;
}

// A ray made ready for many box tests: its inverse direction, and whether it keeps still along an
// axis, or so nearly that the inverse overflows (then each test takes the slower way that keeps
// clear of infinities times zero).
class RayQuery {
 public:
  RayQuery(Vector3 origin, Vector3 direction)
      : origin_(origin),
        direction_(direction),
        inverse_(1.0f / direction.x, 1.0f / direction.y, 1.0f / direction.z),
        still_(!std::isfinite(inverse_.x) || !std::isfinite(inverse_.y) || !std::isfinite(inverse_.z)) {}

  // Whether the ray meets the box somewhere from its origin to maxDistance (0 or more).
  bool Meets(Vector3 min, Vector3 max, float maxDistance) const {
    if (still_) {
      float enter = 0.0f, leave = 0.0f;
      return Slabs(origin_, direction_, min, max, enter, leave) && leave >= 0.0f && enter <= maxDistance;
    }
    const float x1 = (min.x - origin_.x) * inverse_.x, x2 = (max.x - origin_.x) * inverse_.x;
    const float y1 = (min.y - origin_.y) * inverse_.y, y2 = (max.y - origin_.y) * inverse_.y;
    const float z1 = (min.z - origin_.z) * inverse_.z, z2 = (max.z - origin_.z) * inverse_.z;
    const float enter = std::max({std::min(x1, x2), std::min(y1, y2), std::min(z1, z2)});
    const float leave = std::min({std::max(x1, x2), std::max(y1, y2), std::max(z1, z2)});
    // Compared rather than clamped to [0, maxDistance]: the clamp became a branch on the data.
    return enter <= leave && leave >= 0.0f && enter <= maxDistance;
  }

 private:
  Vector3 origin_;
  Vector3 direction_;
  Vector3 inverse_;
  bool still_;
};

}  // namespace engine::ray_box
