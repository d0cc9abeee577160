// Timeline events as a table over frame steps, event times and looping: each fires once per cycle
// without drifting, a state that does not loop fires it once per entry, and the timeline on a real
// animator: leaving a state early, entering it again, and an object nobody listens to.
#include "world/animator_timeline_behaviour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/anim_testing.h"
#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "world/animator_event_dispatcher.h"
#include "world/animator_extensions.h"

namespace {

using Halcyra::AnimatorEventHandler;
using Halcyra::AnimatorExtensions;
using Halcyra::AnimatorTimelineBehaviour;

struct Firing {
  float n;         // the normalised time it fired at
  float recorded;  // the TriggeredTime it left
};

class TimelineTest : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    animator = engine::GameObject::Create("role")->AddComponent<engine::Animator>();
    AnimatorExtensions::ListenEvent(animator, "hit",
                                    AnimatorEventHandler([this](const std::string& param, const auto& info) {
                                      fired.push_back({info.normalizedTime, 0});
                                      params.push_back(param);
                                    }));
  }

  // Plays one entry of a state holding a single event at eventTime: updates at n = 0, step, 2 step, ...
  // up to `until` cycles.
  std::vector<Firing> Play(float eventTime, double step, bool loop, double until) {
    AnimatorTimelineBehaviour timeline;
    timeline.TimelineEvents().push_back({eventTime, {"hit", "p"}});
    fired.clear();
    engine::AnimatorStateInfo info;
    info.loop = loop;
    timeline.OnStateEnter(*animator, info, 0);
    for (long frame = 0;; ++frame) {
      double n = static_cast<double>(frame) * step;
      if (n > until) break;
      info.normalizedTime = static_cast<float>(n);
      size_t before = fired.size();
      timeline.OnStateUpdate(*animator, info, 0);
      EXPECT_LE(fired.size(), before + 1) << "at most one firing a frame";
      if (fired.size() > before)
        fired.back().recorded = std::as_const(timeline).TimelineEvents()[0].TriggeredTime();
    }
    return fired;
  }

  engine::Animator* animator = nullptr;
  std::vector<Firing> fired;
  std::vector<std::string> params;
};

TEST_F(TimelineTest, ALoopingStateFiresOncePerCycleOnItsNominalTimeWithoutDrift) {
  constexpr int kCycles = 1000;
  for (double step : {0.07, 1.0 / 40.0}) {
    for (float eventTime : {0.0f, 0.3f, 1.0f}) {
      std::vector<Firing> firings = Play(eventTime, step, true, kCycles + 0.5);
      SCOPED_TRACE("step " + std::to_string(step) + ", event at " + std::to_string(eventTime));
      // Cycle k fires at its event time k + eventTime (cycle 0 has none for an event at 1).
      const int first = eventTime >= 1.0f ? 1 : 0;
      ASSERT_EQ(firings.size(), static_cast<size_t>(kCycles - first + 1));
      for (size_t i = 0; i < firings.size(); ++i) {
        const double nominal =
            static_cast<double>(first + static_cast<int>(i)) + (eventTime >= 1.0f ? 0 : eventTime);
        ASSERT_GE(firings[i].n, nominal - 1e-3) << "firing " << i;
        ASSERT_LT(firings[i].n, nominal + step + 1e-3) << "firing " << i << " drifted";
        ASSERT_NEAR(firings[i].recorded, nominal, 1e-3) << "firing " << i;
      }
    }
  }
}

TEST_F(TimelineTest, ALargeStepFiresOnceAFrameAndKeepsThePhase) {
  for (float eventTime : {0.0f, 0.3f, 1.0f}) {
    std::vector<Firing> firings = Play(eventTime, 2.5, true, 50);
    SCOPED_TRACE("event at " + std::to_string(eventTime));
    // Frames at n = 0, 2.5, 5, ...: every frame at or past the event time fires once.
    ASSERT_EQ(firings.size(), eventTime > 0.0f ? 20u : 21u);
    for (const Firing& firing : firings) {
      const float phase = firing.recorded - std::floor(firing.recorded);
      EXPECT_NEAR(phase, eventTime >= 1.0f ? 0.0f : eventTime, 1e-4) << "recorded " << firing.recorded;
      EXPECT_LE(firing.recorded, firing.n);
    }
  }
}

TEST_F(TimelineTest, AStateThatDoesNotLoopFiresOncePerEntry) {
  struct Case {
    float eventTime;
    double step;
    size_t firings;
  };
  // An event at 0 fires at entry, records 0, and may fire once more when n reaches 1.
  const Case cases[] = {{0.0f, 0.07, 2},     {0.3f, 0.07, 1},     {1.0f, 0.07, 1},
                        {0.0f, 1.0 / 40, 2}, {0.3f, 1.0 / 40, 1}, {1.0f, 1.0 / 40, 1},
                        {0.0f, 2.5, 2},      {0.3f, 2.5, 1},      {1.0f, 2.5, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(Play(c.eventTime, c.step, false, 20).size(), c.firings)
        << "event at " << c.eventTime << ", step " << c.step;
  }
  // Playing to n = 1 and staying there.
  AnimatorTimelineBehaviour timeline;
  timeline.TimelineEvents().push_back({1.0f, {"hit", ""}});
  fired.clear();
  engine::AnimatorStateInfo info;
  timeline.OnStateEnter(*animator, info, 0);
  for (float n : {0.5f, 1.0f, 1.0f, 1.0f}) {
    info.normalizedTime = n;
    timeline.OnStateUpdate(*animator, info, 0);
  }
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimelineTest, OnAnAnimatorAStateLeftEarlyRaisesNothingLaterAndReentryFiresAgain) {
  animator->set_runtimeAnimatorController(anim_testing::MakeController(R"(
    "clips": [{"name": "swing", "length": 1, "loop": true}],
    "states": [{"name": "Attack", "clip": "swing", "behaviours": [{"type": "Halcyra.AnimatorTimelineBehaviour",
                 "fields": {"timelineEvents": [{"normalizedTime": 0.7, "action": {"eventName": "hit", "eventParam": "left"}}]}}]},
               {"name": "Idle"}])"));
  Step(0.1);
  for (int i = 0; i < 5; ++i) Step(0.1);
  animator->Play("Idle");
  for (int i = 0; i < 10; ++i) Step(0.1);
  EXPECT_TRUE(fired.empty()) << "left at 0.5";
  animator->Play("Attack");
  for (int i = 0; i < 8; ++i) Step(0.1);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_NEAR(fired[0].n, 0.7f, 1e-4);
  EXPECT_EQ(params, (std::vector<std::string>{"left"}));
  animator->Play("Idle");
  animator->Play("Attack");
  for (int i = 0; i < 8; ++i) Step(0.1);
  EXPECT_EQ(fired.size(), 2u) << "entering again fires again";

  // The copies are the animator's: a changed time moves this animator's event only.
  animator->GetBehaviours<AnimatorTimelineBehaviour>()[0]->TimelineEvents()[0].SetNormalizedTime(0.2f);
  animator->Play("Attack");
  for (int i = 0; i < 3; ++i) Step(0.1);
  ASSERT_EQ(fired.size(), 3u);
  EXPECT_NEAR(fired[2].n, 0.2f, 1e-4);

  // A change while the state plays counts from the next update.
  animator->GetBehaviours<AnimatorTimelineBehaviour>()[0]->TimelineEvents()[0].SetNormalizedTime(0.9f);
  animator->Play("Attack");
  for (int i = 0; i < 4; ++i) Step(0.1);
  animator->GetBehaviours<AnimatorTimelineBehaviour>()[0]->TimelineEvents()[0].SetNormalizedTime(0.5f);
  for (int i = 0; i < 2; ++i) Step(0.1);
  ASSERT_EQ(fired.size(), 4u);
  EXPECT_NEAR(fired[3].n, 0.5f, 1e-4);
}

TEST_F(TimelineTest, EventsOnAnObjectNobodyListensToAreLostAndMakeNoDispatcher) {
  auto* quiet = engine::GameObject::Create("quiet")->AddComponent<engine::Animator>();
  quiet->set_runtimeAnimatorController(anim_testing::MakeController(R"(
    "states": [{"name": "A", "behaviours": [{"type": "Halcyra.AnimatorTimelineBehaviour",
                 "fields": {"timelineEvents": [{"normalizedTime": 0, "action": {"eventName": "hit"}}]}}]}])"));
  for (int i = 0; i < 30; ++i) Step(0.1);
  EXPECT_EQ(quiet->GetComponent<Halcyra::AnimatorEventDispatcher>(), nullptr);
  EXPECT_TRUE(fired.empty());
}

}  // namespace
