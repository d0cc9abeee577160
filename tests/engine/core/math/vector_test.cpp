/*
 * Checks the arithmetic, interpolation, indexing and conversions of the vector types. EXPECT_EQ on
 * vectors uses their own approximate equality, which a later test bounds, so small rounding
 * differences pass. Scalar results go through EXPECT_FLOAT_EQ instead.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector4.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
  EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
  EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
  EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
}

TEST(Vector3, LengthsDistancesAndAngles) {
  Vector3 v{3.0f, 0.0f, 4.0f};
  EXPECT_FLOAT_EQ(v.magnitude(), 5.0f);
  EXPECT_EQ(v.normalized(), (Vector3{0.6f, 0.0f, 0.8f}));
  // A zero vector has no direction: normalizing returns it unchanged rather than dividing by zero,
  // and its angle to another vector is 0.
  EXPECT_EQ(Vector3::zero.normalized(), Vector3::zero);
  EXPECT_FLOAT_EQ(Vector3::Distance(Vector3::one, Vector3{1.0f, 3.0f, 1.0f}), 2.0f);
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::up), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
  // The sign says whether the cross product of the two directions points along the given axis:
  // forward x right is up, hence +90, and left gives -90.
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f);
}

TEST(Vector3, InterpolationAndMovement) {
  EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3{10.0f, 0.0f, 0.0f}, 2.0f), (Vector3{10.0f, 0.0f, 0.0f}));
  EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero, Vector3::one, 2.0f), (Vector3{2.0f, 2.0f, 2.0f}));
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3{10.0f, 0.0f, 0.0f}, 3.0f), (Vector3{3.0f, 0.0f, 0.0f}));
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3::up, 3.0f), Vector3::up) << "does not overshoot";
  EXPECT_EQ(Vector3::ProjectOnPlane(Vector3{1.0f, 2.0f, 3.0f}, Vector3::up), (Vector3{1.0f, 0.0f, 3.0f}));
  // Reflect subtracts twice the part along the normal: the dot product is -1, so (1, -1, 0) gains
  // 2 in y.
  EXPECT_EQ(Vector3::Reflect(Vector3{1.0f, -1.0f, 0.0f}, Vector3::up), (Vector3{1.0f, 1.0f, 0.0f}));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3{0.0f, 0.0f, 10.0f}, 2.0f), (Vector3{0.0f, 0.0f, 2.0f}));
}

TEST(Vector3, SmoothDampClosesInWithoutPassingTheTarget) {
  const Vector3 target{10.0f, 0.0f, -4.0f};
  Vector3 position;
  // SmoothDamp reads and updates this velocity through the call, so the same variable must be
  // carried from frame to frame for the motion to stay smooth.
  Vector3 velocity;
  float lastDistance = Vector3::Distance(position, target);
  // Sixty steps of 0.025 cover 1.5, five times the smoothing time. The target lies at positive x
  // and negative z, so not passing it means an upper bound on x and a lower bound on z.
  for (int frame = 0; frame < 60; ++frame) {
    position = Vector3::SmoothDamp(position, target, velocity, 0.3f, 0.025f);
    const float distance = Vector3::Distance(position, target);
    ASSERT_LE(distance, lastDistance) << "frame " << frame;
    ASSERT_LE(position.x, target.x) << "frame " << frame;
    ASSERT_GE(position.z, target.z) << "frame " << frame;
    lastDistance = distance;
  }
  EXPECT_LT(lastDistance, 0.01f) << "about twice the smoothing time brings it close";
  // The zero step must be handled apart, since working out a velocity from the distance moved
  // divides by the time step.
  EXPECT_EQ(Vector3::SmoothDamp(position, target, velocity, 0.3f, 0.0f), position) << "no time, no step";

  // At this speed one step of 0.025 would cover about 25 units with only 1 left to go. Stopping on
  // the target must also clear the velocity, or the next call would carry on past it.
  velocity = {1000.0f, 0.0f, 0.0f};
  EXPECT_EQ(Vector3::SmoothDamp(Vector3{9.0f, 0.0f, -4.0f}, target, velocity, 0.3f, 0.025f), target)
      << "a step that would pass the target stops on it";
  EXPECT_EQ(velocity, Vector3::zero);
}

TEST(Vectors, EqualityIsApproximateAndIndexingIsChecked) {
  // The tolerance lies between these two: a difference of 0.000001 is equal, one of 0.001 is not.
  EXPECT_EQ(Vector3::one, (Vector3{1.000001f, 1.0f, 1.0f}));
  EXPECT_NE(Vector3::one, (Vector3{1.001f, 1.0f, 1.0f}));
  Vector3 v{1.0f, 2.0f, 3.0f};
  v[2] = 7.0f;
  EXPECT_EQ(v[2], 7.0f);
  EXPECT_THROW(v[3], std::out_of_range);
  // The index is signed, so a check against the upper end alone would let -1 through.
  EXPECT_THROW(Vector2::zero[-1], std::out_of_range);
  EXPECT_THROW(Vector4::zero[4], std::out_of_range);
}

TEST(Vectors, ConvertBetweenDimensions) {
  Vector3 from2(Vector2{1.0f, 2.0f});
  EXPECT_EQ(from2, (Vector3{1.0f, 2.0f, 0.0f}));
  EXPECT_EQ(static_cast<Vector2>(Vector3{4.0f, 5.0f, 6.0f}), (Vector2{4.0f, 5.0f}));
  EXPECT_EQ(static_cast<Vector3>(Vector4{1.0f, 2.0f, 3.0f, 4.0f}), (Vector3{1.0f, 2.0f, 3.0f}));
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
  // The w component counts in the distance like the other three.
  EXPECT_FLOAT_EQ(Vector4::Distance(Vector4::zero, Vector4{0.0f, 0.0f, 0.0f, 2.0f}), 2.0f);
}

}  // namespace
