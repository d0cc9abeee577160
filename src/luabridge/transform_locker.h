#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace BrumelFramework {

// Pins its own object's position, rotation or scale: each frame, after the updates, the locked parts
// are set back to the saved values.
class TransformLocker : public engine::Behaviour {
  ENGINE_OBJECT(TransformLocker, engine::Behaviour)

 public:
  enum class Type { None = 0, Local = 1, World = 2 };

  // Saved fields.
  Type lockPosition = Type::None;
  engine::Vector3 position;
  Type lockEulerAngles = Type::None;
  engine::Vector3 eulerAngles;  // degrees
  bool lockScale = false;
  engine::Vector3 scale;
  engine::Ref<engine::Transform> cacheTransform;  // the transform it pins; its own when not set

 protected:
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace BrumelFramework
