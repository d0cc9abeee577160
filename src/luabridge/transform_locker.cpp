/*
 * Holds a transform at saved values. Awake picks the transform, falling back to the component's
 * own, and LateUpdate writes each locked part again every frame, so changes made earlier in the
 * frame do not last.
 */
#include "luabridge/transform_locker.h"

namespace BrumelFramework {

namespace {

void DescribeTransformLocker(engine::TypeBuilder<TransformLocker>& type) {
  type.Field("lockPosition", &TransformLocker::lockPosition)
      .Field("position", &TransformLocker::position)
      .Field("lockEulerAngles", &TransformLocker::lockEulerAngles)
      .Field("eulerAngles", &TransformLocker::eulerAngles)
      .Field("lockScale", &TransformLocker::lockScale)
      .Field("scale", &TransformLocker::scale)
      .Field("cacheTransform", &TransformLocker::cacheTransform);
}

}  // namespace

ENGINE_DEFINE_TYPE(TransformLocker, "BrumelFramework.TransformLocker", &DescribeTransformLocker)

void TransformLocker::Awake() {
  if (!cacheTransform) cacheTransform = transform();
}

void TransformLocker::LateUpdate() {
  engine::Transform* pinned = cacheTransform.get();
  if (!pinned) return;
  // Each lock holds one mode, so at most one of the two position writes runs, and likewise for
  // rotation. None matches neither test and leaves that part free.
  if (lockPosition == Type::World) pinned->set_position(position);
  if (lockPosition == Type::Local) pinned->set_localPosition(position);
  if (lockEulerAngles == Type::World) pinned->set_eulerAngles(eulerAngles);
  if (lockEulerAngles == Type::Local) pinned->set_localEulerAngles(eulerAngles);
  // Scale has a plain switch instead of a mode, as it is pinned only relative to the parent.
  if (lockScale) pinned->set_localScale(scale);
}

}  // namespace BrumelFramework
