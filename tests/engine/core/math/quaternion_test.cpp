/*
 * Checks that quaternions built from angles, axes and directions turn vectors the expected way,
 * and that conversions and interpolation hold at their awkward inputs. Most tests rotate a known
 * axis and compare the result, which does not depend on the sign of the quaternion. A product
 * applies its rightmost factor first.
 */
#include "engine/core/math/quaternion.h"

#include <gtest/gtest.h>

#include "engine/core/math/mathf.h"
#include "vector3_near.h"

namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using engine_testing::ExpectNear;

TEST(Quaternion, EulerAppliesZThenXThenY) {
  Quaternion q = Quaternion::Euler(30.0f, 60.0f, 45.0f);
  Quaternion composed = Quaternion::AngleAxis(60.0f, Vector3::up) * Quaternion::AngleAxis(30.0f, Vector3::right) *
                        Quaternion::AngleAxis(45.0f, Vector3::forward);
  EXPECT_EQ(q, composed);
  // Each single axis turns the left-handed way: yaw 90 takes forward to right, pitch 90 takes it down.
  ExpectNear(Quaternion::Euler(0.0f, 90.0f, 0.0f) * Vector3::forward, Vector3::right);
  ExpectNear(Quaternion::Euler(90.0f, 0.0f, 0.0f) * Vector3::forward, Vector3::down);
  ExpectNear(Quaternion::Euler(0.0f, 0.0f, 90.0f) * Vector3::right, Vector3::up);
}

TEST(Quaternion, EulerAnglesRoundTrip) {
  struct Case {
    Vector3 given;
    Vector3 read_back;
  };
  // Angles read back in 0..360, so -10 returns as 350. A pitch of 120 becomes 180 - 120 = 60 with
  // half turns added to yaw and roll. At pitch 90 only yaw minus roll matters (30 - 20 = 10), and
  // at 270 only their sum (30 + 20 = 50).
  const Case cases[] = {
      {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
      {{10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
      {{-10.0f, -20.0f, -30.0f}, {350.0f, 340.0f, 330.0f}},
      {{45.0f, 270.0f, 135.0f}, {45.0f, 270.0f, 135.0f}},
      {{0.0f, 360.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
      {{89.0f, 10.0f, 5.0f}, {89.0f, 10.0f, 5.0f}},
      // Pitch beyond 90 reads back as the equivalent rotation with x folded into -90..90.
      {{120.0f, 0.0f, 0.0f}, {60.0f, 180.0f, 180.0f}},
      // At the poles the roll folds into the yaw.
      {{90.0f, 30.0f, 20.0f}, {90.0f, 10.0f, 0.0f}},
      {{270.0f, 30.0f, 20.0f}, {270.0f, 50.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    Quaternion q = Quaternion::Euler(c.given);
    Vector3 read = q.eulerAngles();
    ExpectNear(read, c.read_back, 2e-3f);
    // Several angle triples describe one rotation, so the rebuilt quaternion is compared as well
    // as the numbers.
    EXPECT_EQ(Quaternion::Euler(read), q) << "read-back angles give the same rotation";
  }
}

TEST(Quaternion, AngleAxisInverseAndAngle) {
  Quaternion q = Quaternion::AngleAxis(90.0f, Vector3::up);
  ExpectNear(q * Vector3::forward, Vector3::right);
  ExpectNear(Quaternion::Inverse(q) * Vector3::right, Vector3::forward);
  EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), 90.0f, 1e-3f);
  // A zero axis has no direction to turn about and gives identity instead of a division by zero
  // length.
  EXPECT_EQ(Quaternion::AngleAxis(30.0f, Vector3::zero), Quaternion::identity);
  float angle = 0.0f;
  Vector3 axis;
  // The axis is given with length 2 and must come back with length 1, without changing the angle.
  Quaternion::AngleAxis(40.0f, Vector3{0.0f, 0.0f, 2.0f}).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 40.0f, 1e-3f);
  ExpectNear(axis, Vector3::forward);
}

TEST(Quaternion, LookRotationFacesTheDirection) {
  // Up and down are parallel to a vertical up hint, so their cross product with it is zero and the
  // sideways axis needs a fallback.
  const Vector3 directions[] = {Vector3::right, Vector3::back, Vector3{1.0f, 1.0f, 1.0f}, Vector3::up, Vector3::down};
  for (Vector3 direction : directions) {
    Quaternion q = Quaternion::LookRotation(direction);
    ExpectNear(q * Vector3::forward, direction.normalized());
  }
  Quaternion tilted = Quaternion::LookRotation(Vector3::forward, Vector3::right);
  ExpectNear(tilted * Vector3::up, Vector3::right);
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
}

TEST(Quaternion, SlerpFollowsTheShortArc) {
  Quaternion from = Quaternion::identity;
  Quaternion to = Quaternion::Euler(0.0f, 90.0f, 0.0f);
  EXPECT_EQ(Quaternion::Slerp(from, to, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f));
  EXPECT_EQ(Quaternion::Slerp(from, to, 2.0f), to);
  // Negating all four components gives the same rotation but a negative dot product with from.
  // Without a sign flip Slerp would take the long arc and end halfway at yaw -135 instead of 45.
  Quaternion negated{-to.x, -to.y, -to.z, -to.w};
  EXPECT_EQ(Quaternion::Slerp(from, negated, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f));
  EXPECT_EQ(Quaternion::RotateTowards(from, to, 30.0f), Quaternion::Euler(0.0f, 30.0f, 0.0f));
  // Opposite vectors have a zero cross product, so a perpendicular axis has to be chosen; the test
  // checks only where up ends, not which axis was used.
  ExpectNear(Quaternion::FromToRotation(Vector3::up, Vector3::down) * Vector3::up, Vector3::down);
}

}  // namespace
