// The ways to make a tween: transform values read at the first step, alpha through a colour, the four
// rotate modes and both path types at chosen fractions.
#include "tween/shortcuts.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3_near.h"
#include "engine/core/transform.h"
#include "tween/tween_manager.h"

namespace tween {
namespace {

using engine::Quaternion;
using engine::Vector3;
using engine_testing::ExpectNear;

class ShortcutsTest : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TweenManager::Instance().Clear();
    object = engine::GameObject::Create("Moved");
    transform = object->transform();
  }
  void TearDown() override {
    TweenManager::Instance().Clear();
    EngineTest::TearDown();
  }

  engine::GameObject* object = nullptr;
  engine::Transform* transform = nullptr;
};

TEST_F(ShortcutsTest, TransformValuesStartWhereTheTransformIsAtTheFirstStep) {
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  parent->transform()->set_position({100.0f, 0.0f, 0.0f});
  transform->SetParent(parent->transform(), false);

  Move(*transform, {110.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  transform->set_localPosition({-10.0f, 0.0f, 0.0f});  // world x 90, after the tween was made
  Step(0.5);
  ExpectNear(transform->position(), {100.0f, 0.0f, 0.0f});
  Step(0.5);
  EXPECT_EQ(transform->position(), Vector3(110.0f, 0.0f, 0.0f));

  LocalMove(*transform, {0.0f, 4.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  Scale(*transform, {3.0f, 3.0f, 3.0f}, 1.0f).SetEase(Ease::Linear);
  Step(0.5);
  ExpectNear(transform->localPosition(), {5.0f, 2.0f, 0.0f});
  ExpectNear(transform->localScale(), {2.0f, 2.0f, 2.0f});

  // The transform is the target: destroying its object ends the tweens.
  engine::Object::DestroyImmediate(object);
  Step(0.5);
  EXPECT_EQ(TweenManager::Instance().activeCount(), 0);
}

TEST_F(ShortcutsTest, AlphaReadsAndWritesTheWholeColourAtEveryStep) {
  engine::Color color{1.0f, 0.5f, 0.0f, 1.0f};
  ToAlpha(
      nullptr, [&] { return color; }, [&](const engine::Color& c) { color = c; }, 0.0f, 1.0f)
      .SetEase(Ease::Linear);
  Step(0.25);
  EXPECT_FLOAT_EQ(color.a, 0.75f);
  color.g = 0.2f;  // changed by someone else during the tween
  Step(0.25);
  EXPECT_FLOAT_EQ(color.a, 0.5f);
  EXPECT_EQ(color.r, 1.0f);
  EXPECT_EQ(color.g, 0.2f);
  EXPECT_EQ(color.b, 0.0f);
}

TEST_F(ShortcutsTest, RotateModesAtChosenFractions) {
  struct Case {
    RotateMode mode;
    Vector3 startAngles;
    Vector3 endAngles;
    float fraction;
    Quaternion expected;
  };
  const Quaternion tilted = Quaternion::Euler(90.0f, 0.0f, 0.0f);
  const Case cases[] = {
      // The shortest way to 270 degrees about y is back through 315.
      {RotateMode::Fast, {0, 0, 0}, {0, 270, 0}, 0.5f, Quaternion::Euler(0, 315, 0)},
      // Euler angles lerped: 0 to 720 turns twice, a quarter of the way is half a turn.
      {RotateMode::FastBeyond360, {0, 0, 0}, {0, 720, 0}, 0.125f, Quaternion::Euler(0, 90, 0)},
      {RotateMode::FastBeyond360, {0, 0, 0}, {0, 720, 0}, 0.25f, Quaternion::Euler(0, 180, 0)},
      {RotateMode::FastBeyond360, {0, 0, 0}, {0, 270, 0}, 0.5f, Quaternion::Euler(0, 135, 0)},
      // Added about the world axes, or about the object's own.
      {RotateMode::WorldAxisAdd, {90, 0, 0}, {0, 90, 0}, 0.5f, Quaternion::Euler(0, 45, 0) * tilted},
      {RotateMode::LocalAxisAdd, {90, 0, 0}, {0, 90, 0}, 0.5f, tilted * Quaternion::Euler(0, 45, 0)},
      {RotateMode::WorldAxisAdd, {90, 0, 0}, {0, 90, 0}, 1.0f, Quaternion::Euler(0, 90, 0) * tilted},
      {RotateMode::LocalAxisAdd, {90, 0, 0}, {0, 90, 0}, 1.0f, tilted * Quaternion::Euler(0, 90, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    SCOPED_TRACE(c.fraction);
    transform->set_localEulerAngles(c.startAngles);
    Tween tween = LocalRotate(*transform, c.endAngles, 1.0f, c.mode).SetEase(Ease::Linear);
    Step(c.fraction);
    EXPECT_LT(Quaternion::Angle(transform->localRotation(), c.expected), 0.01f);
    tween.Kill();
  }
  EXPECT_NE(Quaternion::Euler(0, 45, 0) * tilted, tilted * Quaternion::Euler(0, 45, 0));
}

TEST_F(ShortcutsTest, LinearPathsRunAtConstantSpeedAndAFirstPointAtTheStartAddsNothing) {
  for (const std::vector<Vector3>& points : {std::vector<Vector3>{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}},
                                             std::vector<Vector3>{{10, 0, 0}, {10, 10, 0}}}) {
    SCOPED_TRACE(points.size());
    transform->set_localPosition(Vector3::zero);
    Tween tween = LocalPath(*transform, points, 1.0f, PathType::Linear).SetEase(Ease::Linear);
    Step(0.25);
    ExpectNear(transform->localPosition(), {5, 0, 0});
    Step(0.5);
    ExpectNear(transform->localPosition(), {10, 5, 0});
    Step(0.25);
    EXPECT_EQ(transform->localPosition(), Vector3(10, 10, 0));
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(ShortcutsTest, CatmullRomPathsCurveThroughTheirPointsInThreeDimensions) {
  // Collinear, evenly spaced points: the curve stays on the line and constant speed holds to the
  // accuracy of ten subdivisions a segment.
  Tween line =
      LocalPath(*transform, {{0, 0, 10}, {0, 0, 20}}, 1.0f, PathType::CatmullRom).SetEase(Ease::Linear);
  Step(0.25);
  ExpectNear(transform->localPosition(), {0, 0, 5}, 0.05f);
  Step(0.25);
  ExpectNear(transform->localPosition(), {0, 0, 10}, 0.05f);
  line.Kill();

  // Round a corner: the Catmull-Rom path swings outside the straight segments before the corner point.
  transform->set_localPosition(Vector3::zero);
  Tween corner =
      LocalPath(*transform, {{10, 0, 0}, {10, 10, 0}}, 1.0f, PathType::CatmullRom).SetEase(Ease::Linear);
  Step(0.25);
  EXPECT_LT(transform->localPosition().y, -0.1f);
  Step(0.75);
  EXPECT_EQ(transform->localPosition(), Vector3(10, 10, 0));
  EXPECT_FALSE(corner.IsActive());
}

}  // namespace
}  // namespace tween
