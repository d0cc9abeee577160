/*
 * Defines a four-float value type with inline arithmetic and explicit conversions to and from
 * Vector3. The arithmetic, Dot and the equality test count w like the other components, so two
 * vectors with the same x, y and z but different w are unequal.
 */
#pragma once

#include "engine/core/math/vector3.h"

namespace engine {

// A 4D vector (homogeneous points, shader parameters). Equality is approximate, as for Vector3.
struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_value, float y_value, float z_value = 0.0f, float w_value = 0.0f)
      : x(x_value), y(y_value), z(z_value), w(w_value) {}
  // The default w of 0 suits directions, which a homogeneous translation leaves alone; pass 1 for
  // a point that should be moved by it. Being explicit, the conversion cannot pick a w unnoticed.
  explicit constexpr Vector4(Vector3 v, float w_value = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_value) {}
  // Drops w without dividing by it: (2,4,6,2) becomes (2,4,6), not (1,2,3).
  explicit constexpr operator Vector3() const { return {x, y, z}; }

  static const Vector4 zero;
  static const Vector4 one;

  // Component by index 0..3; throws std::out_of_range otherwise.
  float operator[](int index) const;
  float& operator[](int index);

  float magnitude() const;
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  Vector4 normalized() const;
  // Changes the vector in place; one of length 1e-5 or less becomes zero.
  void Normalize() { *this = normalized(); }

  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Distance(Vector4 a, Vector4 b);
  static Vector4 Lerp(Vector4 a, Vector4 b, float t);
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float max_distance_delta);
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator*(float d, Vector4 a) { return a * d; }
constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
constexpr Vector4& operator+=(Vector4& a, Vector4 b) { return a = a + b; }
constexpr Vector4& operator-=(Vector4& a, Vector4 b) { return a = a - b; }
constexpr Vector4& operator*=(Vector4& a, float d) { return a = a * d; }
constexpr Vector4& operator/=(Vector4& a, float d) { return a = a / d; }
// The four squared differences are summed before the comparison, so small errors in several
// components add up: 0.6e-5 in each of them is a distance of 1.2e-5 and counts as unequal.
constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }

}  // namespace engine
