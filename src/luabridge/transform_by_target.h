#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace BrumelFramework {

// Copies another object's position (per axis, plus an offset), rotation and scale onto its own object,
// each frame after the updates. With a precision above 0, a position closer than it to the copied one
// is left alone.
class TransformByTarget : public engine::Behaviour {
  ENGINE_OBJECT(TransformByTarget, engine::Behaviour)

 public:
  // Sets the precision, keeping its square in step.
  void SetSyncPositionPrecision(float precision);

  // Saved fields.
  engine::Ref<engine::Transform> target;
  bool syncPosition = true;
  bool syncPositionX = true;
  bool syncPositionY = true;
  bool syncPositionZ = true;
  float syncPositionPrecision = 0.0f;
  engine::Vector3 posOffset;
  bool syncRotation = false;
  bool syncScale = false;
  engine::Ref<engine::Transform> cacheTransform;  // the transform it moves; its own when not set

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void SyncPositionStep(engine::Transform& own, const engine::Transform& followed) const;

  float sqrSyncPositionPrecision = 0.0f;
};

}  // namespace BrumelFramework
