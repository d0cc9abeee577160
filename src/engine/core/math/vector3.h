#pragma once

#include "engine/core/math/vector2.h"

namespace engine {

// A 3D vector or point in the engine's left-handed space: x right, y up, z forward.
// Equality is approximate (within 1e-5), as the engine compares vectors.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_value, float y_value, float z_value = 0.0f) : x(x_value), y(y_value), z(z_value) {}
  explicit constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}
  explicit constexpr operator Vector2() const { return {x, y}; }

  static const Vector3 zero;
  static const Vector3 one;
  static const Vector3 up;
  static const Vector3 down;
  static const Vector3 left;
  static const Vector3 right;
  static const Vector3 forward;
  static const Vector3 back;

  // Component by index 0..2; throws std::out_of_range otherwise.
  float operator[](int index) const;
  float& operator[](int index);

  float magnitude() const;
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  // The unit vector in the same direction, or zero for a (near) zero vector.
  Vector3 normalized() const;
  void Normalize() { *this = normalized(); }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b);
  static Vector3 Lerp(Vector3 a, Vector3 b, float t);
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float max_distance_delta);
  // One step of a critically damped spring from current towards target, reaching it in about
  // smoothTime seconds (at least 0.0001); velocity is the caller's state between steps. It never passes
  // the target, and a step of no time (or a negative one) stays where it is.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime);
  // The unsigned angle between two vectors in degrees; 0 when either is zero.
  static float Angle(Vector3 from, Vector3 to);
  // The angle from one vector to the other around an axis, negative when counter-clockwise.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Min(Vector3 a, Vector3 b);
  static Vector3 Max(Vector3 a, Vector3 b);
  static Vector3 ClampMagnitude(Vector3 vector, float max_length);
  static Vector3 Project(Vector3 vector, Vector3 on_normal);
  static Vector3 ProjectOnPlane(Vector3 vector, Vector3 plane_normal);
  static Vector3 Reflect(Vector3 direction, Vector3 normal);
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
constexpr Vector3& operator+=(Vector3& a, Vector3 b) { return a = a + b; }
constexpr Vector3& operator-=(Vector3& a, Vector3 b) { return a = a - b; }
constexpr Vector3& operator*=(Vector3& a, float d) { return a = a * d; }
constexpr Vector3& operator/=(Vector3& a, float d) { return a = a / d; }
constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }

}  // namespace engine
