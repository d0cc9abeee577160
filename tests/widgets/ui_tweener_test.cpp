// The widget tweens on the manual clock: the three styles, the delay, time scale 0 with and without
// ignoring it, a factor stored past the end, the sign of the amount per delta and the finished
// callbacks.
#include "widgets/ui_tweener.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_widget.h"

namespace widgets {
namespace {

class UITweenerTest : public engine_testing::EngineTest {
 protected:
  // A position tween from x = 0 to x = 100 over a second.
  TweenPosition* Tween(UITweener::Style style, float delay = 0.0f) {
    // Each tween gets an object of its own, so several tweens in one test never write to the same
    // transform. The duration is left at its default, which the expected positions take to be one
    // second.
    auto* tween = engine::GameObject::Create("Tweened")->AddComponent<TweenPosition>();
    tween->from = {0.0f, 0.0f, 0.0f};
    tween->to = {100.0f, 0.0f, 0.0f};
    tween->style = style;
    tween->delay = delay;
    // All tweens made here share one counter, so a test with several of them checks the sum of
    // their finishes.
    tween->onFinished.Add([this] { ++finished; });
    return tween;
  }
  static float X(const UITweener* tween) { return tween->transform()->localPosition().x; }
  // x after each of the frames of the given length.
  static std::vector<float> Frames(UITweener* tween, int count, double seconds) {
    std::vector<float> xs;
    for (int i = 0; i < count; ++i) {
      // The position is read after the step, so the first value already includes one frame of
      // movement.
      engine::Engine::Instance().Step(seconds);
      xs.push_back(X(tween));
    }
    return xs;
  }

  int finished = 0;
};

TEST_F(UITweenerTest, OnceStopsAtTheEndOfItsDirectionAndFinishesOnce) {
  TweenPosition* tween = Tween(UITweener::Style::Once);
  // Four steps of 0.25 fill the second. The fifth shows that the position holds at 100 and that
  // the finish is reported once.
  EXPECT_EQ(Frames(tween, 5, 0.25), (std::vector<float>{25, 50, 75, 100, 100}));
  EXPECT_FALSE(tween->enabled());
  EXPECT_EQ(finished, 1);

  // The finished tween is disabled by now, so PlayReverse has to enable it again as well as turn
  // its direction. It runs back from the factor it stopped at.
  tween->PlayReverse();
  EXPECT_EQ(Frames(tween, 5, 0.25), (std::vector<float>{75, 50, 25, 0, 0}));
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(tween->tweenFactor(), 0.0f);
}

TEST_F(UITweenerTest, LoopWrapsEitherWayAndPingPongBouncesTurningTheSign) {
  TweenPosition* loop = Tween(UITweener::Style::Loop);
  // The third frame reaches 1.125 and wraps to 0.125, hence 12.5. In reverse, 0.125 - 0.375 =
  // -0.25 wraps to 0.75. Steps of 0.375 are exact in binary, so the floats can be compared for
  // equality.
  EXPECT_EQ(Frames(loop, 4, 0.375), (std::vector<float>{37.5, 75, 12.5, 50}));
  loop->PlayReverse();
  EXPECT_EQ(Frames(loop, 3, 0.375), (std::vector<float>{12.5, 75, 37.5}));
  EXPECT_TRUE(loop->enabled());

  TweenPosition* pingPong = Tween(UITweener::Style::PingPong);
  // The third frame passes the end at 1.125 and is mirrored to 0.875 with a negative sign. The
  // sixth reaches -0.25, is mirrored to 0.25 and turns the sign back to positive.
  EXPECT_EQ(Frames(pingPong, 6, 0.375), (std::vector<float>{37.5, 75, 87.5, 50, 12.5, 25}));
  EXPECT_EQ(pingPong->amountPerDelta(), 1.0f);
  // A factor of exactly 1 does not bounce yet. The next frame takes it to 1.375, which is mirrored
  // to 0.625, and there the sign turns.
  EXPECT_EQ(Frames(pingPong, 3, 0.375), (std::vector<float>{62.5, 100, 62.5}));
  EXPECT_EQ(pingPong->amountPerDelta(), -1.0f);
  EXPECT_EQ(finished, 0);
}

TEST_F(UITweenerTest, OtherStyleNumbersAreKeptAndPlayOnce) {
  // The number 7 matches none of the named styles. The second frame would reach 1.5, and the tween
  // stops at the end instead of wrapping or bouncing.
  TweenPosition* tween = Tween(static_cast<UITweener::Style>(7));
  EXPECT_EQ(Frames(tween, 2, 0.75), (std::vector<float>{75, 100}));
  EXPECT_EQ(static_cast<int>(tween->style), 7);
  EXPECT_EQ(finished, 1);
}

TEST_F(UITweenerTest, TheDelayRunsFromTheFirstUpdateAndAgainAfterAReset) {
  TweenPosition* tween = Tween(UITweener::Style::Once, 0.5f);
  // The first update starts the delay, so the third one, 0.5 seconds later, is the first to move,
  // and by a whole frame. Counted from creation, the delay would already end on the second frame.
  EXPECT_EQ(Frames(tween, 4, 0.25), (std::vector<float>{0, 0, 25, 50}));
  tween->ResetToBeginning();
  // The reset samples at once, so the object is back at the start before the next step.
  EXPECT_EQ(X(tween), 0.0f);
  EXPECT_EQ(Frames(tween, 4, 0.25), (std::vector<float>{0, 0, 25, 50}));

  tween->PlayReverse();
  // The beginning depends on the direction: in reverse a reset goes to factor 1 and the "to"
  // value.
  tween->ResetToBeginning();
  EXPECT_EQ(tween->tweenFactor(), 1.0f);
  EXPECT_EQ(X(tween), 100.0f);
}

TEST_F(UITweenerTest, UnderTimeScaleZeroOnlyTweensIgnoringItMove) {
  engine::Time::set_timeScale(0.0f);
  // No flag is set on this tween, so it also fixes the default: tweens ignore the time scale
  // unless told otherwise.
  TweenPosition* unscaled = Tween(UITweener::Style::Once);
  TweenPosition* scaled = Tween(UITweener::Style::Once, 0.25f);
  scaled->ignoreTimeScale = false;
  EXPECT_EQ(Frames(unscaled, 2, 0.25), (std::vector<float>{25, 50}));
  EXPECT_EQ(X(scaled), 0.0f);
  EXPECT_EQ(scaled->tweenFactor(), 0.0f);

  engine::Time::set_timeScale(1.0f);
  // The delay began during the frozen frames while game time stood still, so the first running
  // frame covers its 0.25 seconds and moves. A delay begun only now would give 0 first.
  EXPECT_EQ(Frames(scaled, 2, 0.25), (std::vector<float>{25, 50})) << "its delay ran on game time";
}

TEST_F(UITweenerTest, AStoredFactorPastTheEndSamplesNothingUntilTheNextUpdate) {
  TweenPosition* once = Tween(UITweener::Style::Once);
  TweenPosition* loop = Tween(UITweener::Style::Loop);
  // The 7 lies off the tween's path towards 100, so it shows whether storing the factor has
  // written a position.
  once->transform()->set_localPosition({7, 0, 0});
  once->SetTweenFactor(1.5f);
  loop->SetTweenFactor(1.5f);
  EXPECT_EQ(once->tweenFactor(), 1.5f);
  EXPECT_EQ(X(once), 7.0f);

  Step(0.25);
  EXPECT_EQ(X(once), 100.0f);
  EXPECT_EQ(finished, 1);
  // The stored 1.5 plus a quarter gives 1.75, which the loop wraps to 0.75, while the tween that
  // plays once clamps to its end and finishes.
  EXPECT_EQ(loop->tweenFactor(), 0.75f);

  // Unlike SetTweenFactor, this setter clamps to the range 0 to 1.
  loop->set_tweenFactor(1.5f);
  EXPECT_EQ(loop->tweenFactor(), 1.0f);
  loop->set_tweenFactor(-2.0f);
  EXPECT_EQ(loop->tweenFactor(), 0.0f);
}

TEST_F(UITweenerTest, TheAmountPerDeltaIsSignedAndANonPositiveDurationGoesAtOnce) {
  TweenPosition* tween = Tween(UITweener::Style::Once);
  tween->duration = 2.0f;
  // The amount is one over the duration, with the direction as its sign: 1 / 2 = 0.5.
  EXPECT_EQ(tween->amountPerDelta(), 0.5f);
  tween->PlayReverse();
  EXPECT_EQ(tween->amountPerDelta(), -0.5f);
  tween->duration = 0.0f;
  EXPECT_EQ(tween->amountPerDelta(), -UITweener::kInstantAmountPerDelta);
  tween->PlayForward();
  EXPECT_EQ(tween->amountPerDelta(), UITweener::kInstantAmountPerDelta);
  tween->duration = -1.0f;
  // One millisecond is enough to reach the end, because a negative duration uses the instant
  // amount just as zero does.
  Step(0.001);
  EXPECT_EQ(X(tween), 100.0f);
  EXPECT_FALSE(tween->enabled());
  EXPECT_EQ(finished, 1);
}

TEST_F(UITweenerTest, SettingFinishedCallbacksReplacesThemAddingAppendsAndAFailureStopsNoOther) {
  TweenPosition* tween = Tween(UITweener::Style::Once);
  std::vector<std::string> ran;
  tween->onFinished.Set([&] { ran.push_back("set"); });
  // The failing callback stands between the other two, so "added" runs only if the exception is
  // caught for each callback. Its message must still reach the log.
  tween->onFinished.Add([] { throw std::runtime_error("finish failed"); });
  tween->onFinished.Add([&] { ran.push_back("added"); });
  tween->duration = 0.0f;
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"set", "added"}));
  EXPECT_EQ(finished, 0) << "Set dropped the first callback";
  EXPECT_TRUE(capture->Contains("finish failed"));
}

TEST_F(UITweenerTest, EachTweenSamplesItsOwnValue) {
  engine::GameObject* object = engine::GameObject::Create("Widget");
  auto* widget = object->AddComponent<UIWidget>();
  auto* alpha = object->AddComponent<TweenAlpha>();
  alpha->from = 1.0f;
  alpha->to = 0.0f;
  auto* rotation = object->AddComponent<TweenRotation>();
  rotation->to = {0.0f, 0.0f, 90.0f};
  auto* scale = object->AddComponent<TweenScale>();
  scale->to = {3.0f, 3.0f, 1.0f};
  auto* panelAlpha = engine::GameObject::Create("Panel")->AddComponent<TweenAlpha>();
  // The panel is added after its tween, so the tween has to find what it fades later than at its
  // own creation. The same tween type serves widgets and panels.
  auto* panel = panelAlpha->gameObject()->AddComponent<UIPanel>();
  panelAlpha->to = 0.5f;

  // Half of the default second gives the midpoints: alpha 0.5, 45 degrees, a scale of 2 from the
  // default 1, and 0.75 for the panel, whose "from" stays at 1.
  Step(0.5);
  EXPECT_EQ(widget->alpha(), 0.5f);
  EXPECT_NEAR(object->transform()->localEulerAngles().z, 45.0f, 1e-3);
  EXPECT_EQ(object->transform()->localScale(), engine::Vector3(2.0f, 2.0f, 1.0f));
  EXPECT_EQ(panel->alpha(), 0.75f);
}

}  // namespace
}  // namespace widgets
