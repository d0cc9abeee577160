#pragma once

#include <cmath>
#include <limits>

namespace engine {

// Scalar helpers with the engine's conventions: angles in degrees where named so, Round rounds
// halves to the even neighbour, Sign(0) is 1.
struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
  // The smallest positive float (a denormal), as the engine defines it.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

  static float Abs(float value) { return std::fabs(value); }
  static int Abs(int value) { return value < 0 ? -value : value; }
  static float Min(float a, float b) { return a < b ? a : b; }
  static int Min(int a, int b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static int Max(int a, int b) { return a > b ? a : b; }
  static float Clamp(float value, float min, float max);
  static int Clamp(int value, int min, int max);
  static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
  static float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

  static float Sqrt(float value) { return std::sqrt(value); }
  static float Pow(float base, float exponent) { return std::pow(base, exponent); }
  static float Exp(float power) { return std::exp(power); }
  static float Log(float value) { return std::log(value); }
  static float Log(float value, float base) { return std::log(value) / std::log(base); }
  static float Log10(float value) { return std::log10(value); }
  static float Sin(float radians) { return std::sin(radians); }
  static float Cos(float radians) { return std::cos(radians); }
  static float Tan(float radians) { return std::tan(radians); }
  static float Asin(float value) { return std::asin(value); }
  static float Acos(float value) { return std::acos(value); }
  static float Atan(float value) { return std::atan(value); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }

  // Halves go to the even neighbour: Round(2.5) == 2, Round(3.5) == 4, Round(-0.5) == -0.
  static float Round(float value);
  // As Round; NaN and values outside int's range give the smallest int, as the engine does.
  static int RoundToInt(float value);
  static float Floor(float value) { return std::floor(value); }
  static int FloorToInt(float value);
  static float Ceil(float value) { return std::ceil(value); }
  static int CeilToInt(float value);

  // True when a and b differ by less than a millionth of the larger one (or by a few Epsilons near 0).
  static bool Approximately(float a, float b);

  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where value lies between a and b, clamped to 0..1; 0 when a == b.
  static float InverseLerp(float a, float b, float value);
  static float LerpAngle(float a, float b, float t);
  static float MoveTowards(float current, float target, float max_delta);
  static float MoveTowardsAngle(float current, float target, float max_delta);
  static float SmoothStep(float from, float to, float t);
  // t wrapped into [0, length); 0 for a zero length.
  static float Repeat(float t, float length);
  static float PingPong(float t, float length);
  // The shortest signed difference between two angles in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target);

  static bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
  static int NextPowerOfTwo(int value);
  static int ClosestPowerOfTwo(int value);
};

}  // namespace engine
