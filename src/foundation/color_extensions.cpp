#include "foundation/color_extensions.h"

#include <algorithm>
#include <cmath>

namespace Halcyra {

namespace {

float ClampChannel(float value) {
  if (std::isnan(value)) return 0.0f;
  return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

std::span<engine::Color> ColorExtensions::SetAlpha(std::span<engine::Color> colours, float alpha) {
  for (engine::Color& colour : colours) colour.a = alpha;
  return colours;
}

engine::Color ColorExtensions::SetAlpha(engine::Color colour, float alpha) {
  colour.a = alpha;
  return colour;
}

engine::Color ColorExtensions::Clamp(engine::Color colour) {
  return {ClampChannel(colour.r), ClampChannel(colour.g), ClampChannel(colour.b), ClampChannel(colour.a)};
}

float ColorExtensions::Luminance(engine::Color colour) {
  float red_green = colour.r * 0.3f + colour.g * 0.59f;
  return red_green + colour.b * 0.11f;
}

engine::Color ColorExtensions::LerpRGB(engine::Color a, engine::Color b, float t) {
  t = ClampChannel(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

}  // namespace Halcyra
