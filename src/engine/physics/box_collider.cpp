#include "engine/physics/box_collider.h"

namespace engine {

namespace {

void DescribeBoxCollider(TypeBuilder<BoxCollider>& type) { type.Field("size", &BoxCollider::size); }

}  // namespace

ENGINE_DEFINE_TYPE(BoxCollider, "engine.BoxCollider", &DescribeBoxCollider)

}  // namespace engine
