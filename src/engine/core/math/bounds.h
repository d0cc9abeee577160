#pragma once

#include "engine/core/math/vector3.h"

namespace engine {

// An axis-aligned box from its centre and extents (half its size).
struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 center_value, Vector3 size) : center(center_value), extents(size * 0.5f) {}

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }

  void SetMinMax(Vector3 min, Vector3 max);
  // Grows the box to take in a point or another box.
  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& other);
  // Grows the size by amount on every axis.
  void Expand(float amount);
  void Expand(Vector3 amount);
  bool Contains(Vector3 point) const;
  bool Intersects(const Bounds& other) const;
  // The point of the box closest to point (point itself when inside).
  Vector3 ClosestPoint(Vector3 point) const;
  float SqrDistance(Vector3 point) const;
};

constexpr bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }

}  // namespace engine
