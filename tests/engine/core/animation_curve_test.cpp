// Animation curves: cubic Hermite between keys, clamped outside them, and keys sorted by time when a
// curve is loaded.
#include "engine/core/animation_curve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AnimationCurveTest, HermiteBetweenKeysAndClampedOutsideThem) {
  const AnimationCurve rising{{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}};
  for (float t : {0.0f, 0.25f, 0.6f, 1.0f}) EXPECT_FLOAT_EQ(rising.Evaluate(t), t) << "unit slopes: a line";
  EXPECT_EQ(rising.Evaluate(-2.0f), 0.0f);
  EXPECT_EQ(rising.Evaluate(3.0f), 1.0f);

  // Flat ends ease in and out; tangents scale with the span between keys.
  const AnimationCurve smooth{{2.0f, 10.0f, 0.0f, 0.0f}, {4.0f, 20.0f, 0.0f, 0.0f}};
  EXPECT_FLOAT_EQ(smooth.Evaluate(2.5f), 11.5625f);
  EXPECT_FLOAT_EQ(smooth.Evaluate(3.0f), 15.0f);
  const AnimationCurve sloped{{0.0f, 0.0f, 0.0f, 2.0f}, {2.0f, 0.0f, 0.0f, 0.0f}};
  EXPECT_FLOAT_EQ(sloped.Evaluate(1.0f), 0.5f);  // (s - 2s^2 + s^3) * slope * span at s = 0.5

  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
  EXPECT_EQ((AnimationCurve{{1.0f, 7.0f, 0.0f, 0.0f}}).Evaluate(0.0f), 7.0f);
  // Two keys at one time: the later key's value from there on, no division by zero.
  const AnimationCurve step{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 5.0f, 0.0f, 0.0f}};
  EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, LoadingSortsTheKeysByTime) {
  AnimationCurve curve;
  curve.keys = {{1.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}};
  const RecordInfo& record = AnimationCurve::StaticRecord();
  ASSERT_TRUE(record.afterLoad);
  record.afterLoad(&curve);
  EXPECT_EQ(curve.keys.front().time, 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
  ASSERT_EQ(record.fields.size(), 1u);
  EXPECT_EQ(record.fields[0].name, "keys");
}

TEST(AnimationCurveTest, MovingAKeyKeepsTheKeysInTimeOrder) {
  AnimationCurve curve{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {2.0f, 5.0f, 0.0f, 0.0f}};
  EXPECT_EQ(curve.MoveKey(1, {3.0f, 1.0f, 1.0f, 1.0f}), 2);
  EXPECT_EQ(curve.keys[1].time, 2.0f);
  EXPECT_EQ(curve.keys[2].time, 3.0f);
  EXPECT_EQ(curve.MoveKey(3, {9.0f, 0.0f, 0.0f, 0.0f}), -1);
  EXPECT_EQ(curve.MoveKey(-1, {9.0f, 0.0f, 0.0f, 0.0f}), -1);
  EXPECT_EQ(curve.keys.size(), 3u);
}

}  // namespace
}  // namespace engine
