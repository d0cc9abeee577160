#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/math/color.h"

namespace engine {

// The kinds of light; the numbers are the engine's.
enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };

// A light. Nothing is lit headless: the lighting code of the game reads these values and writes them
// into shader globals and property blocks.
class Light : public Behaviour {
  ENGINE_OBJECT(Light, Behaviour)

 public:
  // Saved fields.
  LightType type = LightType::Point;
  Color color = Color::white;
  float intensity = 1.0f;
  std::int32_t cullingMask = -1;  // the layers it lights
};

}  // namespace engine
