/*
 * Pins down the edge cases of the static Mathf helpers with hand-worked values, compared exactly
 * except where rounding may shift the last digits.
 */
#include "engine/core/math/mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

using engine::Mathf;

TEST(Mathf, RoundSendsHalvesToTheEvenNeighbour) {
  struct Case {
    float value;
    float rounded;
  };
  const Case cases[] = {{0.5f, 0.0f},  {1.5f, 2.0f},   {2.5f, 2.0f},   {3.5f, 4.0f}, {-0.5f, -0.0f},
                        {-1.5f, -2.0f}, {-2.5f, -2.0f}, {2.4999f, 2.0f}, {2.5001f, 3.0f}, {7.0f, 7.0f}};
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::Round(c.value), c.rounded) << c.value;
    EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.rounded)) << c.value;
  }
}

TEST(Mathf, IntegerConversionsOutOfRangeGiveTheSmallestInt) {
  // Casting an out-of-range float or a NaN to int is undefined in C++, so these conversions need a
  // defined result; even the positive 3e9 gives INT_MIN, not INT_MAX.
  EXPECT_EQ(Mathf::RoundToInt(3e9f), INT_MIN);
  EXPECT_EQ(Mathf::FloorToInt(-3e9f), INT_MIN);
  EXPECT_EQ(Mathf::CeilToInt(std::nanf("")), INT_MIN);
  EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
  EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
  // Floats near 1e6 lie 0.0625 apart, so 0.5 is eight steps; a fixed tolerance fit for values near
  // 1 would refuse it.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f)) << "near zero only a few Epsilons count as equal";
}

TEST(Mathf, InterpolationClampsAndGuardsEmptyRanges) {
  EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
  EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
  EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 2.5f), 0.25f);
  EXPECT_EQ(Mathf::Repeat(5.0f, 0.0f), 0.0f);
  // -1 wraps up by one length to 2, where fmod would give -1. PingPong climbs to 3 and turns back,
  // so 4 lands on 3 - 1 = 2.
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 5.0f), 1.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, -1.0f, 0.25f), -0.25f);
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
}

TEST(Mathf, AnglesTakeTheShortWayRound) {
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
  // The short difference is 20, so halfway is 350 + 10 = 360; the result is not wrapped to 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
}

TEST(Mathf, PowersOfTwo) {
  EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
  EXPECT_EQ(Mathf::NextPowerOfTwo(65), 128);
  EXPECT_EQ(Mathf::NextPowerOfTwo(0), 1);
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(40), 32);
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(50), 64);
}

}  // namespace
