#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math/vector3.h"

// Shakes its object (the camera's) for a while: each frame of a shake adds a random offset, growing
// with the time left, to the local position, and when the time is up the object goes back to where
// the shake started.
class CameraShake : public engine::Behaviour {
  ENGINE_OBJECT(CameraShake, engine::Behaviour)

 public:
  // The object's shake, added when it has none.
  static CameraShake* Get(engine::GameObject* object);

  // Starts a shake of that many seconds. One started during a shake restarts the clock and keeps the
  // first start position. A time not above 0 ends a running shake at once, back at its start.
  void Shake(float time, float intensity);
  bool isShaking() const { return leftShakeTime > 0.0f; }

 protected:
  void Update() override;

 private:
  engine::Vector3 startPosition;
  float shakeTime = 0.0f;
  float leftShakeTime = -1.0f;
  float shakeIntensity = 0.0f;
};
