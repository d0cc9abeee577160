/*
 * Moves an object's local position at random each frame until a countdown runs out, then puts it
 * back. Shake sets the countdown and Update spends it; a time left of 0 or less means the object
 * is at rest.
 */
#include "world/camera_shake.h"

#include <cmath>

#include "engine/core/math/mathf.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/component_extensions.h"

ENGINE_DEFINE_TYPE(CameraShake, "CameraShake")

CameraShake* CameraShake::Get(engine::GameObject* object) {
  return Halcyra::GameObjectExtensions::GetOrAddComponent<CameraShake>(*object);
}

void CameraShake::Shake(float time, float intensity) {
  if (!(time > 0.0f)) {
    if (isShaking()) {
      leftShakeTime = -1.0f;
      transform()->set_localPosition(startPosition);
    }
    return;
  }
  // Taken only at rest, because during a shake the position already carries offsets.
  if (!isShaking()) startPosition = transform()->localPosition();
  shakeTime = leftShakeTime = time;
  shakeIntensity = intensity;
}

void CameraShake::Update() {
  if (!isShaking()) return;
  // With intensity 0.2 the strength is 0.25 until a quarter of the time is left, then falls
  // towards 0.2; at a tenth left it is 0.22.
  const float strength =
      shakeIntensity * (1.0f + engine::Mathf::Clamp(leftShakeTime / shakeTime, 0.0f, 0.25f));
  const float r1 = engine::Random::value();
  const float r2 = engine::Random::value();
  const float r3 = engine::Random::value();
  const float r4 = engine::Random::value();
  engine::Vector3 offset{(2.0f * r1 - 1.0f) * strength, (2.0f * r2 - 1.0f) * strength,
                         (2.0f * r3 - 1.0f) * strength};
  // One of the eight sign patterns, by the bits of d - 1; a draw of exactly 0 moves nothing.
  const int d = static_cast<int>(std::ceil(8.0f * r4));
  // A draw of 0.3 gives d = 3 and signs = 2, which flips y alone.
  if (d >= 1 && d <= 8) {
    const int signs = d - 1;
    if (signs & 4) offset.x = -offset.x;
    if (signs & 2) offset.y = -offset.y;
    if (signs & 1) offset.z = -offset.z;
    transform()->set_localPosition(transform()->localPosition() + offset);
  }
  leftShakeTime -= engine::Time::deltaTime();
  if (leftShakeTime <= 0.0f) transform()->set_localPosition(startPosition);
}
