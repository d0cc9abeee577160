/*
 * Defines a float colour and a byte colour that convert to each other implicitly, so either can be
 * passed where the other is expected. Float arithmetic works channel by channel, alpha included,
 * and does not clamp, so results can leave 0..1 until a conversion to bytes brings them back. The
 * named colours are compile-time constants.
 */
#pragma once

#include <cstdint>

#include "engine/core/math/vector4.h"

namespace engine {

// A colour with float channels, normally 0..1. Equality is approximate, as for vectors.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
  explicit constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  explicit constexpr operator Vector4() const { return {r, g, b, a}; }

  // Only declared here, since Color is still incomplete inside its own body; the inline constexpr
  // definitions follow the struct.
  static const Color red;
  static const Color green;
  static const Color blue;
  static const Color white;
  static const Color black;
  static const Color yellow;
  static const Color cyan;
  static const Color magenta;
  static const Color gray;
  static const Color grey;
  static const Color clear;

  // The weights add up to 1, so white gives 1 and pure green 0.587; alpha plays no part.
  float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  float maxColorComponent() const;

  static Color Lerp(Color from, Color to, float t);
  static Color LerpUnclamped(Color from, Color to, float t);
};

inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
// Not simply full red plus full green: the channels correspond to the bytes 255, 235 and 4.
inline constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
// Alpha is scaled too: white * 0.5f is a grey with alpha 0.5, not an opaque one.
constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
constexpr Color operator*(float d, Color x) { return x * d; }
constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }

// A colour with byte channels. Converting from Color clamps each channel to 0..1 and rounds.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  // A default Color32 has zero alpha, whereas a default Color is opaque black.
  uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
  Color32(Color color);  // NOLINT(google-explicit-constructor): the two colour forms convert freely.
  // The float divisor avoids integer division: a channel of 51 becomes 0.2 rather than 0.
  constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  static Color32 Lerp(Color32 from, Color32 to, float t);
};

// Bytes are compared exactly, with none of the tolerance that Color equality has.
constexpr bool operator==(Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }

}  // namespace engine
