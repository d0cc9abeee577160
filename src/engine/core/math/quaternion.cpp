/*
 * Creates, converts and blends rotations stored as quaternions. Factories such as Euler and
 * LookRotation reduce their input to AngleAxis, FromToRotation or a basis, and degenerate input,
 * such as a zero axis, falls back to identity. Since q and -q are the same rotation, the blending
 * functions and Angle look at the sign of the dot product or discard it. Slerp and RotateTowards
 * both end in SlerpUnclamped.
 */
#include "engine/core/math/quaternion.h"

#include <cmath>

#include "engine/core/math/mathf.h"

namespace engine {

namespace {

float NormalizeDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // A tiny negative remainder plus 360 can round to exactly 360, which must become 0 to stay
  // within [0, 360).
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

// The rotation whose basis vectors (the columns of its rotation matrix) are right, up and forward.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
  float m00 = right.x, m01 = up.x, m02 = forward.x;
  float m10 = right.y, m11 = up.y, m12 = forward.y;
  float m20 = right.z, m21 = up.z, m22 = forward.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch solves for a component that is well away from zero, because s is four times that
  // component and divides the others. The identity has trace 3, so s = 4 and w = 1; a half turn
  // around x has trace -1 and w = 0, and takes the second branch with x = 1.
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

}  // namespace

// Gives the same result as q * v * Inverse(q) with two cross products. It holds only for a unit q,
// which isn't checked.
Vector3 operator*(Quaternion q, Vector3 v) {
  Vector3 axis{q.x, q.y, q.z};
  Vector3 t = 2.0f * Vector3::Cross(axis, v);
  return v + q.w * t + Vector3::Cross(axis, t);
}

Vector3 Quaternion::eulerAngles() const {
  Quaternion q = normalized();
  // Rows of the rotation matrix Ry * Rx * Rz that determine the three angles.
  float m12 = 2.0f * (q.y * q.z - q.w * q.x);
  // Rounding can push the value just past 1, where asin would return NaN.
  float sin_x = Mathf::Clamp(-m12, -1.0f, 1.0f);
  float x_angle = std::asin(sin_x);
  float y_angle;
  float z_angle;
  // Beyond about 89.2 degrees of x, the y and z turns share nearly the same axis and the four
  // terms used here shrink towards 0, so their angles would be mostly noise. The other branch puts
  // the whole turn into y.
  if (std::fabs(sin_x) < 0.9999f) {
    float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    y_angle = std::atan2(m02, m22);
    z_angle = std::atan2(m10, m11);
  } else {
    float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    y_angle = std::atan2(-m20, m00);
    z_angle = 0.0f;
  }
  return {NormalizeDegrees(x_angle * Mathf::Rad2Deg), NormalizeDegrees(y_angle * Mathf::Rad2Deg),
          NormalizeDegrees(z_angle * Mathf::Rad2Deg)};
}

Quaternion Quaternion::normalized() const {
  float length = std::sqrt(Dot(*this, *this));
  // Epsilon is the smallest positive float, so only a length of exactly 0 is caught.
  if (length < Mathf::Epsilon) return identity;
  return {x / length, y / length, z / length, w / length};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  Quaternion q = normalized();
  float w_clamped = Mathf::Clamp(q.w, -1.0f, 1.0f);
  angle = 2.0f * std::acos(w_clamped) * Mathf::Rad2Deg;
  // w is the cosine of half the angle, so this is its sine, the length of (x, y, z). Near 0 the
  // axis direction is lost and right stands in.
  float s = std::sqrt(1.0f - w_clamped * w_clamped);
  axis = s < 1e-6f ? Vector3::right : Vector3{q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::Euler(float x_degrees, float y_degrees, float z_degrees) {
  return AngleAxis(y_degrees, Vector3::up) * AngleAxis(x_degrees, Vector3::right) *
         AngleAxis(z_degrees, Vector3::forward);
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  Vector3 unit = axis.normalized();
  if (unit.sqrMagnitude() == 0.0f) return identity;
  // Quaternions store half the angle: 90 degrees around up gives y = w = about 0.707.
  float half = angle * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity;
  Vector3 r = Vector3::Cross(up, f);
  // up is zero or parallel to forward, so it can't fix the roll; any rotation that reaches f is
  // accepted.
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
  r = r.normalized();
  // Recomputes up from f and r, since the caller's up need not be perpendicular to forward.
  return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.normalized();
  Vector3 b = to.normalized();
  if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity;
  float dot = Vector3::Dot(a, b);
  if (dot < -0.999999f) {
    // Opposite directions: turn half way round any axis perpendicular to from.
    Vector3 axis = Vector3::Cross(Vector3::right, a);
    // from lies along the x axis, so its cross product with right vanishes and up is used.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(a, b);
  // The cross product has length sin(angle) and w is 1 + cos(angle), which normalizes to the
  // half-angle form without trigonometry. Perpendicular vectors give lengths 1 and 1, a 90 degree
  // turn. Near 180 degrees both vanish, hence the branch above.
  return Quaternion{c.x, c.y, c.z, 1.0f + dot}.normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float cos_theta = Dot(a, b);
  // Negating b keeps its rotation but takes the shorter way round. It must happen before the
  // weights are computed.
  if (cos_theta < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cos_theta = -cos_theta;
  }
  float wa;
  float wb;
  // For nearly equal rotations sin_theta approaches 0 and would be a poor divisor; linear weights
  // are close enough here.
  if (cos_theta > 0.9995f) {
    wa = 1.0f - t;
    wb = t;
  } else {
    float theta = std::acos(cos_theta);
    float sin_theta = std::sin(theta);
    wa = std::sin((1.0f - t) * theta) / sin_theta;
    wb = std::sin(t * theta) / sin_theta;
  }
  return Quaternion{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w}.normalized();
}

// Follows the same arc as Slerp without trigonometry, but not at constant speed.
Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  float wa = 1.0f - t;
  float wb = t * sign;
  return Quaternion{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w}.normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float max_degrees_delta) {
  float angle = Angle(from, to);
  // Also avoids dividing by 0 below. For rotations 90 degrees apart and a limit of 30, t is 1/3;
  // Min prevents overshooting.
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, max_degrees_delta / angle));
}

Quaternion Quaternion::Inverse(Quaternion q) {
  float length_squared = Dot(q, q);
  if (length_squared < Mathf::Epsilon) return identity;
  // Dividing by the squared length makes this a true inverse for quaternions that aren't unit
  // length too.
  return {-q.x / length_squared, -q.y / length_squared, -q.z / length_squared, q.w / length_squared};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  float dot = Mathf::Min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
  // The dot product is the cosine of half the angle, hence the doubling. Differences below roughly
  // 0.16 degrees read as 0, which makes RotateTowards snap to its target.
  return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

}  // namespace engine
