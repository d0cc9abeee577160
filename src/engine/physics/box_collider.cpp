#include "engine/physics/box_collider.h"

#include "engine/core/transform.h"

namespace engine {

namespace {

void DescribeBoxCollider(TypeBuilder<BoxCollider>& type) {
  type.Field("center", &BoxCollider::center)
      .Field("size", &BoxCollider::size)
      .Field("enabled", &BoxCollider::enabled);
}

}  // namespace

ENGINE_DEFINE_TYPE(BoxCollider, "engine.BoxCollider", &DescribeBoxCollider)

Bounds BoxCollider::bounds() const {
  const Matrix4x4 toWorld = transform()->localToWorldMatrix();
  const Vector3 half = size * 0.5f;
  Bounds box(toWorld.MultiplyPoint3x4(center - half), Vector3::zero);
  for (int corner = 1; corner < 8; ++corner) {
    const Vector3 offset((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                         (corner & 4) ? half.z : -half.z);
    box.Encapsulate(toWorld.MultiplyPoint3x4(center + offset));
  }
  return box;
}

}  // namespace engine
