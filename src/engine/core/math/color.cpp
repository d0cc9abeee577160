/*
 * Implements colour blending and the float-to-byte conversion; the Lerp functions clamp t, while
 * LerpUnclamped lets it extrapolate.
 */
#include "engine/core/math/color.h"

#include "engine/core/math/mathf.h"

namespace engine {

namespace {

// Clamping comes first so that the rounded value fits in a byte.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f)); }

uint8_t LerpByte(uint8_t from, uint8_t to, float t) {
  // The cast drops the fraction: 0 to 255 at 0.5 gives 127. The subtraction is done in int, so
  // fading downwards works, but t must already be within 0..1.
  return static_cast<uint8_t>(from + (to - from) * t);
}

}  // namespace

float Color::maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

Color Color::Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }

Color32::Color32(Color color) : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

Color32 Color32::Lerp(Color32 from, Color32 to, float t) {
  t = Mathf::Clamp01(t);
  return {LerpByte(from.r, to.r, t), LerpByte(from.g, to.g, t), LerpByte(from.b, to.b, t), LerpByte(from.a, to.a, t)};
}

}  // namespace engine
