/*
 * Makes one transform follow another. Awake settles which transform is moved and squares the saved
 * precision; LateUpdate then copies the enabled parts each frame, leaving the position to
 * SyncPositionStep. Position and rotation are copied in world space, scale as the local value.
 */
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
      .Field("syncScale", &TransformByTarget::syncScale)
      .Field("cacheTransform", &TransformByTarget::cacheTransform);
}

}  // namespace

ENGINE_DEFINE_TYPE(TransformByTarget, "BrumelFramework.TransformByTarget", &DescribeTransformByTarget)

void TransformByTarget::SetSyncPositionPrecision(float precision) {
  syncPositionPrecision = precision;
  // SyncPositionStep compares squared lengths, so both fields must change together; code that
  // alters the precision goes through this setter.
  sqrSyncPositionPrecision = precision * precision;
}

void TransformByTarget::Awake() {
  if (!cacheTransform) cacheTransform = transform();
  // The saved precision is loaded into its field without its square, which is worked out here.
  SetSyncPositionPrecision(syncPositionPrecision);
}

void TransformByTarget::SyncPositionStep(engine::Transform& own, const engine::Transform& followed) const {
  const engine::Vector3 current = own.position();
  const engine::Vector3 copied = followed.position() + posOffset;
  // An axis that is switched off keeps its current value, so it adds nothing to the distance
  // tested below.
  const engine::Vector3 next{syncPositionX ? copied.x : current.x, syncPositionY ? copied.y : current.y,
                             syncPositionZ ? copied.z : current.z};
  // With precision 0.1 a gap of 0.05 gives 0.0025 < 0.01 and is skipped, while a larger gap is
  // closed in one step. The precision does not hold back rotation or scale.
  if (syncPositionPrecision > 0.0f && (next - current).sqrMagnitude() < sqrSyncPositionPrecision) return;
  own.set_position(next);
}

void TransformByTarget::LateUpdate() {
  engine::Transform* own = cacheTransform.get();
  const engine::Transform* followed = target.get();
  if (!own || !followed) return;
  if (syncPosition) SyncPositionStep(*own, *followed);
  if (syncRotation) own->set_rotation(followed->rotation());
  if (syncScale) own->set_localScale(followed->localScale());
}

}  // namespace BrumelFramework
