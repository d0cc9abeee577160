/*
 * Scalar maths helpers for clamping, rounding to int, wrapping angles and powers of two. No
 * function here keeps state, and the larger ones build on the smaller: DeltaAngle and PingPong go
 * through Repeat, and MoveTowardsAngle turns its problem into a plain MoveTowards along the
 * shortest signed difference. Angles are in degrees.
 */
#include "engine/core/math/mathf.h"

#include <climits>

namespace engine {

namespace {

int ToIntOrMin(double value) {
  // The negated test also catches NaN, which fails both comparisons. Casting an out-of-range
  // double to int is undefined, so the check must come first. Double holds INT_MAX exactly, where
  // float would round it up to 2^31.
  if (!(value >= static_cast<double>(INT_MIN) && value <= static_cast<double>(INT_MAX))) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

float Mathf::Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

int Mathf::Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

float Mathf::Round(float value) {
  // nearbyint follows the current rounding mode; the default, to nearest, sends halves to even.
  return std::nearbyint(value);
}

int Mathf::RoundToInt(float value) { return ToIntOrMin(std::nearbyint(static_cast<double>(value))); }

int Mathf::FloorToInt(float value) { return ToIntOrMin(std::floor(static_cast<double>(value))); }

int Mathf::CeilToInt(float value) { return ToIntOrMin(std::ceil(static_cast<double>(value))); }

bool Mathf::Approximately(float a, float b) {
  // The Epsilon floor lets two zeros compare equal, since the test is a strict less-than and 0 < 0
  // would fail.
  return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::InverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

float Mathf::LerpAngle(float a, float b, float t) {
  float delta = Repeat(b - a, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float max_delta) {
  if (std::fabs(target - current) <= max_delta) return target;
  return current + Sign(target - current) * max_delta;
}

float Mathf::MoveTowardsAngle(float current, float target, float max_delta) {
  float delta = DeltaAngle(current, target);
  // Returns target itself, so the result lands on the caller's own number. Before that it isn't
  // wrapped: from 350 towards 10 by 15 gives 365.
  if (-max_delta < delta && delta < max_delta) return target;
  return MoveTowards(current, current + delta, max_delta);
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Mathf::Repeat(float t, float length) {
  if (length == 0.0f) return 0.0f;
  // Flooring, unlike truncation, wraps negatives upwards: Repeat(-30, 360) is -30 + 360 = 330.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // Folds the second half of the doubled period back: with length 3, t = 4 gives 3 - |4 - 3| = 2.
  return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

int Mathf::NextPowerOfTwo(int value) {
  if (value <= 1) return 1;
  // 2^30 is the largest power of two an int holds, and stopping here keeps the shift below from
  // overflowing.
  if (value > (1 << 30)) return 1 << 30;
  int power = 1;
  while (power < value) power <<= 1;
  return power;
}

int Mathf::ClosestPowerOfTwo(int value) {
  int next = NextPowerOfTwo(value);
  int previous = next > 1 ? next >> 1 : 1;
  // A tie goes up: 6 lies 2 from both 4 and 8 and gives 8, while 5 gives 4.
  return (value - previous) < (next - value) ? previous : next;
}

}  // namespace engine
