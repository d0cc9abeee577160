// The tween manager on a manual clock: where in the frame tweens move, their callbacks and
// operations, handles that stay safe, kills and clears from anywhere, and targets that go away.
#include "tween/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"

namespace tween_testing {

// Makes a linear tween of its value from 0 to 10 over one second in its first Update, and notes the
// value in each LateUpdate.
class UpdateMaker : public engine::Behaviour {
  ENGINE_OBJECT(UpdateMaker, engine::Behaviour)

 public:
  // The field both the getter and the setter of the tween use. It starts at 0, so the first linear
  // step of 0.25 s out of 1 s puts it at 2.5.
  float value = 0.0f;
  std::vector<float> seenLate;

 protected:
  void Update() override {
    // Update runs every frame, so without this guard each frame would add another tween of the
    // same value.
    if (made_) return;
    made_ = true;
    tween::To(
        this, [this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0f)
        .SetEase(tween::Ease::Linear);
  }
  // Runs after the frame's Update and records what later code would see: 2.5 if the tween has
  // already stepped in this frame, 0 if it has not.
  void LateUpdate() override { seenLate.push_back(value); }

 private:
  bool made_ = false;
};

}  // namespace tween_testing

ENGINE_DEFINE_TYPE(tween_testing::UpdateMaker, "Test.UpdateMaker")

namespace tween {
namespace {

// The manager and the time scale are process-wide, so the fixture resets them around each test.
// Tweens made here hold a raw pointer to the fixture and must not outlive it.
class TweenTest : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TweenManager::Instance().Clear();
  }
  void TearDown() override {
    // Clear runs kill callbacks, and those from Linear push into events, so it has to happen while
    // this fixture still exists.
    TweenManager::Instance().Clear();
    // The scale is static state; a test that leaves it at 0 or 2 would change the speed of the
    // next one.
    engine::Time::set_timeScale(1.0f);
    EngineTest::TearDown();
  }

  // A linear tween of value to end, its callbacks noting "<name>:start", ":complete" and ":kill".
  Tween Linear(float end, float duration, const std::string& name = "t", engine::Object* target = nullptr) {
    Tween made = To(
        target, [this] { return value; }, [this](float v) { value = v; }, end, duration);
    // The callbacks copy name because they run long after the parameter is gone. Each setter holds
    // one callback: a test that calls OnStart or OnComplete again replaces the note made here.
    made.SetEase(Ease::Linear)
        .OnStart([this, name] { events.push_back(name + ":start"); })
        .OnComplete([this, name] { events.push_back(name + ":complete"); })
        .OnKill([this, name] { events.push_back(name + ":kill"); });
    return made;
  }
  // Empties the list as it returns it, so each expectation covers only what happened since the
  // previous call.
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  // Shared by every tween from Linear: two that run at once write the same float, and a new one
  // starts from whatever the last one left.
  float value = 0.0f;
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(TweenTest, MovesOnceAFrameAfterTheUpdatesOnTheScaledDelta) {
  Linear(10.0f, 1.0f);
  EXPECT_EQ(value, 0.0f) << "the start value is read at the first step";
  Step(0.25);
  EXPECT_FLOAT_EQ(value, 2.5f);
  engine::Time::set_timeScale(0.0f);
  Step(0.25);
  Step(0.25);
  EXPECT_FLOAT_EQ(value, 2.5f) << "a time scale of 0 holds tweens";
  engine::Time::set_timeScale(2.0f);
  // The scale doubles the delta, so 0.25 s counts as 0.5 s: the tween goes from 0.25 to 0.75 of
  // its second, and the value from 2.5 to 7.5.
  Step(0.25);
  EXPECT_FLOAT_EQ(value, 7.5f);

  // Made in an Update, a tween takes that frame's delta before the late updates.
  auto* maker = engine::GameObject::Create("Maker")->AddComponent<tween_testing::UpdateMaker>();
  engine::Time::set_timeScale(1.0f);
  Step(0.25);
  // One frame gives one entry. A 0 here would mean the tween waited until after LateUpdate or
  // until the next frame.
  EXPECT_EQ(maker->seenLate, std::vector<float>{2.5f});
}

TEST_F(TweenTest, StartsAtItsFirstStepCompletesWithTheExactEndAndAutoKills) {
  // Neither 0.1 nor 0.3 is exact in binary, so start plus difference may miss the end by a
  // rounding error. The exact comparison below therefore needs the end value itself to be written.
  value = 0.1f;
  Tween tween = Linear(0.3f, 0.5f);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_EQ(TakeEvents(), Events{});
  Step(0.25);
  EXPECT_EQ(TakeEvents(), Events{"t:start"});
  Step(0.25);
  EXPECT_EQ(value, 0.3f);
  EXPECT_EQ(TakeEvents(), (Events{"t:complete", "t:kill"}));
  EXPECT_FALSE(tween.IsActive());
  // The auto-killed tween no longer exists for its handle, so even IsComplete is false; completion
  // can only be queried on a tween that was kept.
  EXPECT_FALSE(tween.IsComplete());

  // Without auto-kill a completed tween stays, paused at its end, and restarts from its start value.
  value = 0.0f;
  Tween kept = Linear(10.0f, 0.5f, "k").SetAutoKill(false);
  Step(0.5);
  EXPECT_EQ(TakeEvents(), (Events{"k:start", "k:complete"}));
  EXPECT_TRUE(kept.IsActive());
  EXPECT_TRUE(kept.IsComplete());
  EXPECT_FALSE(kept.IsPlaying());
  kept.Play();
  Step(0.25);
  EXPECT_EQ(value, 10.0f) << "a completed tween has nowhere to play to";
  kept.Restart();
  // Restart writes the start value at once, with no Step in between.
  EXPECT_EQ(value, 0.0f);
  Step(0.25);
  EXPECT_FLOAT_EQ(value, 5.0f);
  Step(0.25);
  EXPECT_EQ(TakeEvents(), Events{"k:complete"}) << "the start callback runs once";
}

TEST_F(TweenTest, ANoLengthTweenCompletesAtItsFirstStepNeverInsideTheCallThatMadeIt) {
  // NaN is in the list because it compares false with everything: a plain test for duration <= 0
  // would let it through.
  for (float duration : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(duration);
    value = 0.0f;
    Linear(4.0f, duration);
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(TakeEvents().empty());
    // Even a frame with a delta of 0 is enough to start, complete and kill a tween of no length.
    Step(0.0);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(TakeEvents(), (Events{"t:start", "t:complete", "t:kill"}));
  }

  // A chain of no-length passes, each made by the last one's completion, advances one pass a frame.
  int passes = 0;
  // The function refers to itself and to passes by reference, so no pending tween may call it
  // after this test returns.
  std::function<void()> next = [&] {
    ++passes;
    To(
        nullptr, [] { return 0.0f; }, [](float) {}, 1.0f, 0.0f)
        .OnComplete(next);
  };
  next();
  // The call by hand made passes 1, so frame 1 gives 2 and frame 3 gives 4. If a tween made during
  // a step also ran in that step, the chain would never leave the first Step.
  for (int frame = 1; frame <= 3; ++frame) {
    Step(0.25);
    EXPECT_EQ(passes, frame + 1);
  }
  // One pass is still pending. KillAll drops it without completing it, so next is not called
  // again.
  TweenManager::Instance().KillAll();
}

TEST_F(TweenTest, HandlesOfKilledTweensDoNothingAndReusedSlotsNeverAnswerThem) {
  EXPECT_FALSE(Tween().IsSet());
  EXPECT_FALSE(Tween().IsActive());
  Tween old = Linear(10.0f, 1.0f, "old");
  old.Kill();
  EXPECT_EQ(TakeEvents(), Events{"old:kill"});
  Step(0.25);  // lets go of the killed tween's slot

  Tween fresh = Linear(10.0f, 1.0f, "fresh");
  // IsSet tells only that the handle was once given a tween; IsActive asks whether that tween is
  // still there.
  EXPECT_TRUE(old.IsSet());
  EXPECT_FALSE(old.IsActive());
  // None of this may reach the fresh tween, which might now use the same slot. InQuad, for one,
  // would give 2.5 at half time instead of the 5 expected below.
  old.Pause().SetEase(Ease::InQuad).SetAutoKill(false).OnComplete([this] { events.push_back("old again"); });
  old.Restart();
  old.Kill(true);
  EXPECT_TRUE(fresh.IsPlaying());
  Step(0.5);
  EXPECT_FLOAT_EQ(value, 5.0f);
  Step(0.5);
  EXPECT_EQ(TakeEvents(), (Events{"fresh:start", "fresh:complete", "fresh:kill"}));
}

TEST_F(TweenTest, PausePlayAndPlayBackwardsFromWhereItStands) {
  Tween tween = Linear(10.0f, 1.0f);
  Step(0.5);
  tween.Pause();
  Step(0.25);
  EXPECT_FLOAT_EQ(value, 5.0f);
  tween.Play();
  Step(0.25);
  EXPECT_FLOAT_EQ(value, 7.5f);

  tween.PlayBackwards();
  Step(0.25);
  EXPECT_FLOAT_EQ(value, 5.0f);
  // Half a second remains on the way back, so a full second overshoots and must stop at exactly 0.
  Step(1.0);
  EXPECT_EQ(value, 0.0f);
  EXPECT_TRUE(tween.IsActive()) << "reaching the start pauses the tween: no completion, no kill";
  EXPECT_FALSE(tween.IsPlaying());
  tween.Play();
  EXPECT_FALSE(tween.IsPlaying()) << "a backwards tween at its start has nowhere to play to";
  // Restart also turns the direction forward again: a quarter second later the value is 2.5.
  tween.Restart();
  Step(0.25);
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_EQ(TakeEvents(), Events{"t:start"});
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
  Tween unstepped = Linear(10.0f, 1.0f, "a");
  // Completes a tween that never had a step, so there is a complete event but no start event.
  unstepped.Kill(true);
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(TakeEvents(), (Events{"a:complete", "a:kill"}));

  // Auto-kill is off so that a completed tween is left to kill. As it has completed already,
  // Kill(true) adds only the kill event.
  Tween done = Linear(20.0f, 0.25f, "b").SetAutoKill(false);
  Step(0.25);
  done.Kill(true);
  EXPECT_EQ(TakeEvents(), (Events{"b:start", "b:complete", "b:kill"}));
}

TEST_F(TweenTest, KillAllAndClearRunOnlyKillCallbacksAndTheManagerStaysUsable) {
  Tween first = Linear(10.0f, 1.0f, "a");
  Step(0.5);
  TweenManager::Instance().KillAll();
  Step(0.5);
  EXPECT_FLOAT_EQ(value, 5.0f) << "killed tweens stop where they are";
  EXPECT_EQ(TakeEvents(), (Events{"a:start", "a:kill"}));

  Linear(0.0f, 1.0f, "b");
  TweenManager::Instance().Clear();
  EXPECT_EQ(TakeEvents(), Events{"b:kill"});
  EXPECT_EQ(TweenManager::Instance().activeCount(), 0);
  Linear(0.0f, 0.5f, "c");
  // The handle dates from before Clear and must not answer for the tween just made.
  EXPECT_FALSE(first.IsActive());
  Step(0.5);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(TakeEvents(), (Events{"c:start", "c:complete", "c:kill"}));
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweensMidStep) {
  float other = 0.0f;
  Tween made;
  Tween second;
  Tween first = Linear(1.0f, 0.25f, "first");
  second = Linear(10.0f, 1.0f, "second");
  // Replaces the note that Linear installed, so the event is pushed by hand. The callback runs
  // before the first tween is auto-killed, which is why second:kill precedes first:kill.
  first.OnComplete([&] {
    events.push_back("first:complete");
    second.Kill();
    made = To(
               nullptr, [&] { return other; }, [&](float v) { other = v; }, 8.0f, 1.0f)
               .SetEase(Ease::Linear);
  });
  Step(0.25);
  EXPECT_EQ(TakeEvents(), (Events{"first:start", "first:complete", "second:kill", "first:kill"}));
  // Had the second tween still taken its step, it would have started from 1 and reached 1 + 9 *
  // 0.25 = 3.25.
  EXPECT_EQ(value, 1.0f) << "the killed tween did not move after its kill";
  EXPECT_EQ(other, 0.0f) << "a tween made during the step first moves in the next frame";
  Step(0.25);
  EXPECT_FLOAT_EQ(other, 2.0f);

  // Kill-all and clear from inside a callback are safe too.
  Linear(3.0f, 0.0f, "killer").OnComplete([] { TweenManager::Instance().KillAll(); });
  Linear(4.0f, 1.0f, "victim");
  Step(0.25);
  EXPECT_FALSE(made.IsActive());
  Linear(5.0f, 0.0f, "clearer").OnComplete([] { TweenManager::Instance().Clear(); });
  Step(0.25);
  EXPECT_EQ(TweenManager::Instance().activeCount(), 0);
  Linear(6.0f, 0.0f, "later");
  Step(0.25);
  EXPECT_EQ(value, 6.0f);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
  Tween tween = Linear(10.0f, 0.5f);
  // Takes the place of the noting start callback, so t:start is missing from the events below.
  tween.OnStart([] { throw std::runtime_error("start failed"); });
  Step(0.25);
  EXPECT_FLOAT_EQ(value, 5.0f);
  EXPECT_TRUE(capture->Contains("start failed"));
  Step(0.25);
  EXPECT_EQ(TakeEvents(), (Events{"t:complete", "t:kill"}));
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweenAtTheNextStepWithoutCompleting) {
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  Tween tween = Linear(10.0f, 1.0f, "t", holder);
  Step(0.25);
  engine::Object::DestroyImmediate(holder);
  // Destroying the target does not touch the tween; the next step finds the target gone and kills
  // it.
  EXPECT_TRUE(tween.IsActive());
  Step(0.25);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_EQ(TakeEvents(), (Events{"t:start", "t:kill"}));

  // Operations on a tween whose target is gone write nothing and only kill it.
  engine::GameObject* other = engine::GameObject::Create("Other");
  value = 0.0f;
  Tween retargeted = Linear(20.0f, 1.0f, "r").SetTarget(other);
  Step(0.25);
  engine::Object::DestroyImmediate(other);
  // Completing would write 20. With the target gone the value stays at the 5 reached after a
  // quarter of the way.
  retargeted.Kill(true);
  EXPECT_FLOAT_EQ(value, 5.0f);
  EXPECT_EQ(TakeEvents(), (Events{"r:start", "r:kill"}));
}

TEST_F(TweenTest, EasesByNumberOrByCurve) {
  Tween tween = To(
      nullptr, [this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0f);
  Step(0.5);
  // Out-quad at one half: 1 - (1 - 0.5)^2 = 0.75, times 10.
  EXPECT_FLOAT_EQ(value, 7.5f) << "out-quad by default";
  tween.Kill();

  value = 0.0f;
  // With flat tangents at both ends this is 3t^2 - 2t^3, which at 0.25 gives 0.1875 - 0.03125 =
  // 0.15625.
  const engine::AnimationCurve smooth{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
  To(
      nullptr, [this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0f)
      .SetEase(smooth);
  Step(0.25);
  EXPECT_FLOAT_EQ(value, 1.5625f);
  TweenManager::Instance().KillAll();

  value = 0.0f;
  To(
      nullptr, [this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0f)
      .SetEase(smooth)
      .SetEase(Ease::InOutBack, 3.0f);
  Step(0.2);
  // The overshoot of 3 is scaled by 1.525 to 4.575. At 0.2 the first half gives 0.5 * 0.4^2 *
  // (5.575 * 0.4 - 4.575) = -0.1876; the curve would have given 0.104.
  EXPECT_NEAR(value, -1.876f, 1e-4f) << "an ease number replaces the curve";
  TweenManager::Instance().KillAll();

  value = 0.0f;
  Tween held = To(
                   nullptr, [this] { return value; }, [this](float v) { value = v; }, 10.0f, 0.5f)
                   .SetEase(Ease::Zero);
  Step(0.25);
  EXPECT_EQ(value, 0.0f);
  Step(0.25);
  // The ease yields 0 all the way, yet completion still writes the end value instead of the eased
  // one.
  EXPECT_EQ(value, 10.0f);
  EXPECT_FALSE(held.IsActive());
}

}  // namespace
}  // namespace tween
