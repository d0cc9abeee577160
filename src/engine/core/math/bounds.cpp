/*
 * Implements box operations on top of the stored centre and extents, mostly by deriving the two
 * corners, working on those and, when growing to fit, converting back through SetMinMax.
 */
#include "engine/core/math/bounds.h"

#include "engine/core/math/mathf.h"

namespace engine {

void Bounds::SetMinMax(Vector3 min_corner, Vector3 max_corner) {
  // On one axis, corners 2 and 6 give extents 2 and centre 4. Each min_corner component should not
  // exceed its max_corner counterpart, or the extents turn negative.
  extents = (max_corner - min_corner) * 0.5f;
  center = min_corner + extents;
}

void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
  // Taking in two opposite corners is enough to cover an axis-aligned box.
  Encapsulate(other.min());
  Encapsulate(other.max());
}

// Extents are half the size, so an amount of 2 moves each face out by 1.
void Bounds::Expand(float amount) { extents += Vector3::one * (amount * 0.5f); }

void Bounds::Expand(Vector3 amount) { extents += amount * 0.5f; }

bool Bounds::Contains(Vector3 point) const {
  Vector3 low = min();
  Vector3 high = max();
  return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y && point.z >= low.z &&
         point.z <= high.z;
}

bool Bounds::Intersects(const Bounds& other) const {
  Vector3 low = min(), high = max(), other_low = other.min(), other_high = other.max();
  // Boxes that merely touch count as intersecting, because the comparisons include equality.
  return low.x <= other_high.x && high.x >= other_low.x && low.y <= other_high.y && high.y >= other_low.y &&
         low.z <= other_high.z && high.z >= other_low.z;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
  Vector3 low = min(), high = max();
  return {Mathf::Clamp(point.x, low.x, high.x), Mathf::Clamp(point.y, low.y, high.y),
          Mathf::Clamp(point.z, low.z, high.z)};
}

float Bounds::SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }

}  // namespace engine
