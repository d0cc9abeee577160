#include "luabridge/transform_locker.h"

namespace BrumelFramework {

namespace {

void DescribeTransformLocker(engine::TypeBuilder<TransformLocker>& type) {
  type.Field("lockPosition", &TransformLocker::lockPosition)
      .Field("position", &TransformLocker::position)
      .Field("lockEulerAngles", &TransformLocker::lockEulerAngles)
      .Field("eulerAngles", &TransformLocker::eulerAngles)
      .Field("lockScale", &TransformLocker::lockScale)
      .Field("scale", &TransformLocker::scale);
}

}  // namespace

ENGINE_DEFINE_TYPE(TransformLocker, "BrumelFramework.TransformLocker", &DescribeTransformLocker)

}  // namespace BrumelFramework
