#pragma once

#include "engine/core/math/vector3.h"

namespace engine {

// A rotation. Euler angles are degrees, applied z first, then x, then y (Euler(x, y, z) equals
// AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward)). a * b rotates by b, then by a.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_value, float y_value, float z_value, float w_value)
      : x(x_value), y(y_value), z(z_value), w(w_value) {}

  static const Quaternion identity;

  // The Euler angles in degrees, each in [0, 360). Near x = +-90 the z angle is 0 and y takes the turn.
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 degrees) { *this = Euler(degrees); }
  Quaternion normalized() const;
  void Normalize() { *this = normalized(); }
  // The angle in degrees and the unit axis of this rotation; the axis is right for identity.
  void ToAngleAxis(float& angle, Vector3& axis) const;

  static Quaternion Euler(float x_degrees, float y_degrees, float z_degrees);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // A rotation of angle degrees around axis; identity for a zero axis.
  static Quaternion AngleAxis(float angle, Vector3 axis);
  // The rotation whose forward is forward and whose up lies towards up; identity for a zero forward.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float max_degrees_delta);
  static Quaternion Inverse(Quaternion rotation);
  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // The angle in degrees between two rotations.
  static float Angle(Quaternion a, Quaternion b);
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

constexpr Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates a vector.
Vector3 operator*(Quaternion rotation, Vector3 point);

// Two rotations are equal when they turn every vector (almost) the same way, so q equals -q.
constexpr bool operator==(Quaternion a, Quaternion b) {
  float dot = Quaternion::Dot(a, b);
  return (dot < 0.0f ? -dot : dot) > 0.999999f;
}

}  // namespace engine
