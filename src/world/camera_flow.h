#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// Keeps its object (a camera) behind and above a character, closing in on the point
// (0, cameraposition_y, cameraposition_z) from the character with a critically damped spring each frame,
// never passing it.
class CameraFlow : public engine::Behaviour {
  ENGINE_OBJECT(CameraFlow, engine::Behaviour)

 public:
  // Saved fields.
  engine::Ref<engine::Transform> character;
  float smoothTime = 0.01f;
  float cameraposition_y = -1.25f;
  float cameraposition_z = -6.8f;

 protected:
  void Update() override;

 private:
  engine::Vector3 cameraVelocity;
};
