#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

namespace Vesk {

// Captures what its camera sees into a render texture.
class CameraRTCapture : public engine::Behaviour {
  ENGINE_OBJECT(CameraRTCapture, engine::Behaviour)

 public:
  // Saved fields.
  bool blur = false;
  std::int32_t blurSize = 0;
  std::int32_t iterations = 0;
  std::int32_t downsample = 1;  // divisor of the capture size
};

}  // namespace Vesk
