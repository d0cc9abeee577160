#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace BrumelFramework {

// Copies another object's position, rotation and scale onto its own object.
class TransformByTarget : public engine::Behaviour {
  ENGINE_OBJECT(TransformByTarget, engine::Behaviour)

 public:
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
};

}  // namespace BrumelFramework
