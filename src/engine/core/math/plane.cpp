/*
 * Sets up planes and intersects them with rays. The normal is normalized before distance is
 * derived from it, so distances come out in world units.
 */
#include "engine/core/math/plane.h"

#include <cmath>

namespace engine {

Plane::Plane(Vector3 in_normal, Vector3 in_point) { SetNormalAndPosition(in_normal, in_point); }

// The distance is taken as given, measured along the normalized normal, and isn't rescaled with
// it.
Plane::Plane(Vector3 in_normal, float in_distance) : normal(in_normal.normalized()), distance(in_distance) {}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c) { Set3Points(a, b, c); }

void Plane::SetNormalAndPosition(Vector3 in_normal, Vector3 in_point) {
  normal = in_normal.normalized();
  distance = -Vector3::Dot(normal, in_point);
}

void Plane::Set3Points(Vector3 a, Vector3 b, Vector3 c) {
  normal = Vector3::Cross(b - a, c - a).normalized();
  distance = -Vector3::Dot(normal, a);
}

void Plane::Flip() {
  // Negating both keeps the same points on the plane and swaps its sides.
  normal = -normal;
  distance = -distance;
}

Plane Plane::flipped() const {
  Plane copy = *this;
  copy.Flip();
  return copy;
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
  float along = Vector3::Dot(ray.direction, normal);
  float towards = -Vector3::Dot(ray.origin, normal) - distance;
  if (std::fabs(along) < 1e-6f) {
    enter = 0.0f;
    return false;
  }
  // From height 5 straight down onto y = 0, -5 / -1 = 5. An origin on the plane gives 0 and so
  // false.
  enter = towards / along;
  return enter > 0.0f;
}

}  // namespace engine
