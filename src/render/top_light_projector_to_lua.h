#pragma once

#include <cstdint>

namespace Vesk {

// Lua's access to the top-light projector; switches are integers.
class TopLightProjectorToLua {
 public:
  // The null handle, and a handle that names no object, clear the tracking.
  static void SetPosTracking(int32_t objHandle);
  static void SetEnable(int32_t enable);
  static void SetRange(float range);
  static void SetIntensity(float intensity);
  static void SetPower(float power);
};

}  // namespace Vesk
