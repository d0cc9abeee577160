#include "luabridge/transform_by_target.h"

namespace BrumelFramework {

namespace {

void DescribeTransformByTarget(engine::TypeBuilder<TransformByTarget>& type) {
  type.Field("target", &TransformByTarget::target)
      .Field("syncPosition", &TransformByTarget::syncPosition)
      .Field("syncPositionX", &TransformByTarget::syncPositionX)
      .Field("syncPositionY", &TransformByTarget::syncPositionY)
      .Field("syncPositionZ", &TransformByTarget::syncPositionZ)
      .Field("syncPositionPrecision", &TransformByTarget::syncPositionPrecision)
      .Field("posOffset", &TransformByTarget::posOffset)
      .Field("syncRotation", &TransformByTarget::syncRotation)
      .Field("syncScale", &TransformByTarget::syncScale);
}

}  // namespace

ENGINE_DEFINE_TYPE(TransformByTarget, "BrumelFramework.TransformByTarget", &DescribeTransformByTarget)

}  // namespace BrumelFramework
