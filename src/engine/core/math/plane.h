#pragma once

#include "engine/core/math/ray.h"
#include "engine/core/math/vector3.h"

namespace engine {

// The plane of points p with Dot(normal, p) + distance == 0; the normal is a unit vector.
struct Plane {
  Vector3 normal = Vector3::up;
  float distance = 0.0f;

  Plane() = default;
  Plane(Vector3 in_normal, Vector3 in_point);
  Plane(Vector3 in_normal, float in_distance);
  // The plane through three points, facing the side from which they run clockwise.
  Plane(Vector3 a, Vector3 b, Vector3 c);

  void SetNormalAndPosition(Vector3 in_normal, Vector3 in_point);
  void Set3Points(Vector3 a, Vector3 b, Vector3 c);
  void Flip();
  Plane flipped() const;

  // Signed: positive on the side the normal points to.
  float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
  bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
  bool SameSide(Vector3 a, Vector3 b) const { return GetSide(a) == GetSide(b); }
  Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }
  // True with the distance along the ray when the ray meets the plane ahead of its origin. A ray
  // parallel to the plane gives false and 0; one pointing away gives false and the negative distance.
  bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
