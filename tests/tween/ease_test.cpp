// The eases by the numbers content and scripts store: the standard curves against reference values
// computed apart from the code, the overshoot of back, elastic and flash curves, exact ends, and the
// numbers that ease as the default.
#include "tween/ease.h"

#include <gtest/gtest.h>

#include <array>

namespace tween {
namespace {

struct EaseCase {
  int number;
  std::array<float, 3> at;  // at fractions 0.2, 0.5 and 0.7, with the default overshoot
};

// Back, elastic and flash curves with the default overshoot 1.70158 (two flashes).
constexpr EaseCase kEases[] = {
    {1, {0.2f, 0.5f, 0.7f}},
    {2, {0.04894348f, 0.2928932f, 0.5460095f}},
    {3, {0.309017f, 0.7071068f, 0.8910065f}},
    {4, {0.0954915f, 0.5f, 0.7938926f}},
    {5, {0.04f, 0.25f, 0.49f}},
    {6, {0.36f, 0.75f, 0.91f}},
    {7, {0.08f, 0.5f, 0.82f}},
    {8, {0.008f, 0.125f, 0.343f}},
    {9, {0.488f, 0.875f, 0.973f}},
    {10, {0.032f, 0.5f, 0.892f}},
    {11, {0.0016f, 0.0625f, 0.2401f}},
    {12, {0.5904f, 0.9375f, 0.9919f}},
    {13, {0.0128f, 0.5f, 0.9352f}},
    {14, {0.00032f, 0.03125f, 0.16807f}},
    {15, {0.67232f, 0.96875f, 0.99757f}},
    {16, {0.00512f, 0.5f, 0.96112f}},
    {17, {0.00390625f, 0.03125f, 0.125f}},
    {18, {0.75f, 0.96875f, 0.9921875f}},
    {19, {0.0078125f, 0.5f, 0.96875f}},
    {20, {0.0202041f, 0.1339746f, 0.2858572f}},
    {21, {0.6f, 0.8660254f, 0.9539392f}},
    {22, {0.04174243f, 0.5f, 0.9f}},
    {23, {-0.006610468f, -0.05288374f, 0.125f}},
    {24, {0.8269301f, 0.9783663f, 1.013221f}},
    {25, {0.005408435f, 0.5f, 0.9484067f}},
    {26, {-0.04645056f, -0.0876975f, 0.09286774f}},
    {27, {0.7058022f, 1.087697f, 1.0802f}},
    {28, {-0.09255566f, 0.5f, 1.078833f}},
    {29, {0.06f, 0.234375f, 0.319375f}},
    {30, {0.3025f, 0.765625f, 0.930625f}},
    {31, {0.11375f, 0.5f, 0.955f}},
    {32, {0.6545085f, 0.5f, 0.02447174f}},
    {33, {0.03511176f, 0.8535534f, 0.5470542f}},
    {34, {0.9842916f, 0.1464466f, 0.8306559f}},
    {35, {0.1355157f, 0.5f, 0.4373334f}},
};

TEST(EaseTest, EveryNumberFollowsItsCurveWithExactEnds) {
  constexpr float kFractions[] = {0.2f, 0.5f, 0.7f};
  for (const EaseCase& ease : kEases) {
    SCOPED_TRACE(ease.number);
    const Ease e = static_cast<Ease>(ease.number);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(Evaluate(e, kFractions[i]), ease.at[i], 2e-6f) << kFractions[i];
    EXPECT_EQ(Evaluate(e, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(e, 1.0f), 1.0f);
    EXPECT_EQ(Evaluate(e, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(e, 1.5f), 1.0f);
  }
}

TEST(EaseTest, OvershootShapesBackElasticAndFlashCurves) {
  // The back curves' overshoot.
  EXPECT_NEAR(Evaluate(Ease::InOutBack, 0.2f, 3.0f), -0.1876f, 1e-5f);
  EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);  // no overshoot: cubic
  // The elastic curves' amplitude; below 1 it counts as 1.
  EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.2f, 2.0f), 0.75f, 1e-5f);
  EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.2f, 0.5f), 1.125f, 1e-5f);
  EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.2f, 1.0f), 1.125f, 1e-5f);
  // The flash count is the overshoot rounded, at least 1: three flashes reach the end at 0.2, 0.6
  // and 1 and are back at the start at 0.4 and 0.8; one flash is a single half wave.
  for (float overshoot : {3.0f, 2.6f}) {
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.2f, overshoot), 1.0f, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.4f, overshoot), 0.0f, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.6f, overshoot), 1.0f, 1e-6f);
  }
  for (float overshoot : {0.3f, -4.0f}) {
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.5f, overshoot), 0.5f, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.25f, overshoot), Evaluate(Ease::InOutSine, 0.25f), 1e-6f);
  }
}

TEST(EaseTest, UnsetCustomAndUnknownNumbersEaseAsTheDefaultAndZeroHoldsTheStart) {
  for (int number : {0, 37, 38, 99, -1}) {
    SCOPED_TRACE(number);
    EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(number), 0.25f), 0.4375f);  // out-quad
  }
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
  EXPECT_EQ(Evaluate(Ease::Zero, 0.5f), 0.0f);
  EXPECT_EQ(Evaluate(Ease::Zero, 0.999f), 0.0f);
  EXPECT_EQ(Evaluate(Ease::Zero, 1.0f), 1.0f);
}

}  // namespace
}  // namespace tween
