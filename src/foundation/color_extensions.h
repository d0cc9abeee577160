#pragma once

#include <span>

#include "engine/core/math/color.h"

namespace Halcyra {

class ColorExtensions {
 public:
  // Sets the alpha of every colour in place and returns the same colours.
  static std::span<engine::Color> SetAlpha(std::span<engine::Color> colours, float alpha);
  static engine::Color SetAlpha(engine::Color colour, float alpha);
  // Each channel clamped to 0..1: not-a-number and negative infinity give 0, positive infinity 1.
  static engine::Color Clamp(engine::Color colour);
  // r * 0.3 + g * 0.59 + b * 0.11 in single precision; alpha is ignored.
  static float Luminance(engine::Color colour);
  // r, g and b from a towards b with t clamped to 0..1; the alpha of a.
  static engine::Color LerpRGB(engine::Color a, engine::Color b, float t);
};

}  // namespace Halcyra
