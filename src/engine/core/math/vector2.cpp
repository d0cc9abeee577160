/*
 * Holds the two-component vector operations that need a square root, trigonometry, an exception or
 * a Mathf helper; the simple arithmetic they build on is inline in the header. Lengths flow from
 * sqrMagnitude through magnitude into normalized, so the near-zero cut-off there also shapes
 * ClampMagnitude. Nothing is kept between calls.
 */
#include "engine/core/math/vector2.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/math/mathf.h"

namespace engine {

float Vector2::operator[](int index) const {
  switch (index) {
    case 0: return x;
    case 1: return y;
    default: throw std::out_of_range("Vector2 index out of range");
  }
}

float& Vector2::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    default: throw std::out_of_range("Vector2 index out of range");
  }
}

float Vector2::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector2 Vector2::normalized() const {
  float length = magnitude();
  return length > 1e-5f ? *this / length : zero;
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float max_distance_delta) {
  Vector2 delta = target - current;
  float distance = delta.magnitude();
  // Returning target itself prevents overshoot: with 3 left and a step of 5 the result is exactly
  // target. The zero test covers a negative step, where the division below would be 0/0.
  if (distance <= max_distance_delta || distance == 0.0f) return target;
  return current + delta / distance * max_distance_delta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
  float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN, hence the
  // clamp.
  return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  // The 2D cross product is positive for a counter-clockwise turn: (1,0) to (0,1) gives 1, so +90
  // degrees.
  float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
  return Angle(from, to) * sign;
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }

Vector2 Vector2::Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }

Vector2 Vector2::ClampMagnitude(Vector2 vector, float max_length) {
  if (vector.sqrMagnitude() <= max_length * max_length) return vector;
  return vector.normalized() * max_length;
}

Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
  return direction - 2.0f * Dot(normal, direction) * normal;
}

}  // namespace engine
