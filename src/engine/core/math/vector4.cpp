/*
 * Holds the four-component length, interpolation and stepping functions, all of which treat w as
 * an ordinary fourth coordinate. Distance and MoveTowards rest on magnitude, and normalized
 * divides by it.
 */
#include "engine/core/math/vector4.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/math/mathf.h"

namespace engine {

float Vector4::operator[](int index) const {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw std::out_of_range("Vector4 index out of range");
  }
}

float& Vector4::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw std::out_of_range("Vector4 index out of range");
  }
}

float Vector4::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector4 Vector4::normalized() const {
  float length = magnitude();
  // Lengths up to 1e-5 give zero instead of a division by almost nothing. This scales w too, so it
  // is not the homogeneous divide by w.
  return length > 1e-5f ? *this / length : zero;
}

float Vector4::Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }

// Clamping t keeps the result between a and b.
Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float max_distance_delta) {
  Vector4 delta = target - current;
  float distance = delta.magnitude();
  if (distance <= max_distance_delta || distance == 0.0f) return target;
  return current + delta / distance * max_distance_delta;
}

}  // namespace engine
