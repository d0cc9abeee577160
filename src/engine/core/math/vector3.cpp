/*
 * Holds the three-component counterparts of the 2D operations and adds projection, an axis-signed
 * angle and a spring step. The functions build on the inline Dot, Cross and sqrMagnitude of the
 * header. SmoothDamp alone carries state from call to call, in a velocity the caller owns.
 */
#include "engine/core/math/vector3.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/math/mathf.h"

namespace engine {

float Vector3::operator[](int index) const {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: throw std::out_of_range("Vector3 index out of range");
  }
}

float& Vector3::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: throw std::out_of_range("Vector3 index out of range");
  }
}

float Vector3::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector3 Vector3::normalized() const {
  float length = magnitude();
  return length > 1e-5f ? *this / length : zero;
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float max_distance_delta) {
  Vector3 delta = target - current;
  float distance = delta.magnitude();
  if (distance <= max_distance_delta || distance == 0.0f) return target;
  return current + delta / distance * max_distance_delta;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime) {
  // Written as a negated test so that a NaN step also returns here, with velocity untouched.
  if (!(deltaTime > 0.0f)) return current;
  // The floor keeps omega finite when smoothTime is zero or negative.
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  // The spring's exact decay e^-x, by its usual polynomial approximation.
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // With smoothTime 0.2 and a step of 0.1, omega is 10 and x is 1, so decay is 1/2.715 = 0.368,
  // close to e^-1.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vector3 change = current - target;
  // Uses the old velocity, so it must come before the update below. With those numbers, from rest
  // at 0 towards 10, change and temp are both -10 along the axis, velocity becomes 36.8 and output
  // 10 - 20 * 0.368 = 2.63.
  const Vector3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vector3 output = target + (change + temp) * decay;
  // A positive dot means output lies beyond target as seen from current. Snapping also clears
  // velocity, or the next step would carry on past it.
  if (Dot(target - current, output - target) > 0.0f) {
    output = target;
    velocity = zero;
  }
  return output;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // Only the side the axis points to matters, not its length: right to up around forward gives
  // +90, around back -90.
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
  return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
  return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float max_length) {
  if (vector.sqrMagnitude() <= max_length * max_length) return vector;
  return vector.normalized() * max_length;
}

Vector3 Vector3::Project(Vector3 vector, Vector3 on_normal) {
  float length_squared = on_normal.sqrMagnitude();
  if (length_squared < Mathf::Epsilon) return zero;
  // Dividing by the squared length lets on_normal have any length: (3,4,0) on (2,0,0) gives 6/4 =
  // 1.5, hence (3,0,0).
  return on_normal * (Dot(vector, on_normal) / length_squared);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 plane_normal) {
  // A near-zero normal projects to zero, so the vector then comes back unchanged.
  return vector - Project(vector, plane_normal);
}

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
  return direction - 2.0f * Dot(normal, direction) * normal;
}

}  // namespace engine
