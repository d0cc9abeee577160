#pragma once

#include <cstdint>

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace engine {

// The engine's one random number stream (xorshift128). It starts from the host setting "random.seed"
// when given, so runs can be repeated, and from a random seed otherwise.
class Random {
 public:
  struct State {
    uint32_t s0, s1, s2, s3;
  };

  static void InitState(int seed);
  static State state();
  static void setState(State state);

  // A number in [0, 1], both ends included.
  static float value();
  // min <= result <= max; the bounds may come in either order.
  static float Range(float min, float max);
  // min <= result < max; when max < min, max < result <= min; when equal, min.
  static int Range(int min, int max);
  static Vector2 insideUnitCircle();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  static Quaternion rotation();
};

}  // namespace engine
