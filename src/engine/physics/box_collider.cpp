/*
 * Answers bounds, nearest-point and ray queries for a box placed by its transform. They share
 * LocalBox, which works out the corners from the current center and size on each call, so edits to
 * those fields take effect at once. RememberShape stores the copies that ShapeChanged compares
 * against.
 */
#include "engine/physics/box_collider.h"

#include <cmath>

#include "engine/core/math/mathf.h"
#include "engine/core/transform.h"
#include "engine/physics/ray_box.h"

namespace engine {

namespace {

void DescribeBoxCollider(TypeBuilder<BoxCollider>& type) {
  type.Field("center", &BoxCollider::center)
      .Field("size", &BoxCollider::size)
      .Field("enabled", &BoxCollider::enabled);
}

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

ENGINE_DEFINE_TYPE(BoxCollider, "engine.BoxCollider", &DescribeBoxCollider)

Bounds BoxCollider::bounds() const {
  Vector3 min, max;
  LocalBox(min, max);
  const Matrix4x4 toWorld = transform()->localToWorldMatrix();
  Bounds box(toWorld.MultiplyPoint3x4(min), Vector3::zero);
  // The bits of corner pick max or min per axis: 5 (binary 101) is max.x, min.y, max.z.
  for (int corner = 1; corner < 8; ++corner) {
    box.Encapsulate(toWorld.MultiplyPoint3x4(
        {corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z}));
  }
  return box;
}

Vector3 BoxCollider::ClosestPoint(Vector3 point) const {
  Vector3 min, max;
  LocalBox(min, max);
  const Transform* own = transform();
  const Vector3 local = own->InverseTransformPoint(point);
  const Vector3 clamped{Mathf::Clamp(local.x, min.x, max.x), Mathf::Clamp(local.y, min.y, max.y),
                        Mathf::Clamp(local.z, min.z, max.z)};
  return own->TransformPoint(clamped);
}

void BoxCollider::LocalBox(Vector3& min, Vector3& max) const {
  // Abs keeps min at or below max for negative sizes: center 1 with size -2 spans 0 to 2.
  const Vector3 half = Abs(size) * 0.5f;
  min = center - half;
  max = center + half;
}

void BoxCollider::RememberShape() const {
  cachedCenter_ = center;
  cachedSize_ = size;
}

// A ray that starts inside the box does not hit it.
bool BoxCollider::RaycastLocal(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                               Vector3& localNormal) const {
  Vector3 min, max;
  LocalBox(min, max);
  float enter = 0.0f, leave = 0.0f;
  int axis = 0;
  if (!ray_box::Slabs(origin, direction, min, max, enter, leave, &axis)) return false;
  // An entry at exactly 0 still hits. On a miss the outputs stay untouched.
  if (enter < 0.0f || enter > maxDistance) return false;
  distance = enter;
  localNormal = Vector3::zero;
  // The normal faces against the ray: travel along +x gives -1 on x.
  localNormal[axis] = direction[axis] > 0.0f ? -1.0f : 1.0f;
  return true;
}

}  // namespace engine
