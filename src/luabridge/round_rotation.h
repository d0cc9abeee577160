#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace BrumelFramework {

// A steady spinner: each frame its object turns about one of its own axes, a full turn every `during`
// seconds of game time.
class RoundRotation : public engine::Behaviour {
  ENGINE_OBJECT(RoundRotation, engine::Behaviour)

 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  // Saved fields. A `during` that gives no finite turn (0) turns nothing, as does any other axis value.
  float during = 3.0f;  // seconds per full turn
  bool invert = false;  // turns the other way
  Axis axis = Axis::Y;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Transform> m_Tran;
};

}  // namespace BrumelFramework
