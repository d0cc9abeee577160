#include "engine/physics/box_collider.h"

namespace engine {

namespace {

void DescribeBoxCollider(TypeBuilder<BoxCollider>& type) {
  type.Field("center", &BoxCollider::center)
      .Field("size", &BoxCollider::size)
      .Field("enabled", &BoxCollider::enabled);
}

}  // namespace

ENGINE_DEFINE_TYPE(BoxCollider, "engine.BoxCollider", &DescribeBoxCollider)

}  // namespace engine
