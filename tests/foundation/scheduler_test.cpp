#include "foundation/scheduler.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"
#include "foundation_fixture.h"
#include "support/temp_dir.h"

namespace {

using Halcyra::Scheduler;

class SchedulerTest : public foundation_testing::FoundationTest {};

TEST_F(SchedulerTest, RunsFrameEventThenPostedThenDelayedTasks) {
  std::string calls;
  auto subscription = Scheduler::FrameEvent().Add([&] {
    calls += "F";
    Scheduler::Delay([&] { calls += "d"; });
  });
  Scheduler::Delay([&] {
    calls += "D";
    Scheduler::Delay([&] { calls += "n"; });
  });
  Scheduler::PostTask([&] {
    calls += "P";
    Scheduler::PostTask([&] { calls += "p"; });
  });
  Step();
  EXPECT_EQ(calls, "FPDd") << "a delay from the frame event runs in the same step";
  Scheduler::FrameEvent().Remove(subscription);
  calls.clear();
  Step();
  EXPECT_EQ(calls, "pn") << "tasks posted or delayed from their own phase wait for the next step";
  calls.clear();
  Step();
  EXPECT_EQ(calls, "");
}

TEST_F(SchedulerTest, FailuresAreLoggedAndTheRestOfTheStepRuns) {
  std::string calls;
  auto failing = Scheduler::FrameEvent().Add([] { throw std::runtime_error("handler broke"); });
  auto after = Scheduler::FrameEvent().Add([&] { calls += "F"; });
  Scheduler::PostTask([] { throw std::runtime_error("posted broke"); });
  Scheduler::PostTask([&] { calls += "P"; });
  Scheduler::Delay([] { throw 7; });
  Scheduler::Delay([&] { calls += "D"; });
  Step();
  EXPECT_EQ(calls, "FPD");
  EXPECT_TRUE(console->Contains("handler broke"));
  std::vector<Halcyra::LogItem> items = log->items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].ModuleName, "Scheduler");
  EXPECT_EQ(items[0].Severity, Halcyra::LogSeverity::Error);
  EXPECT_EQ(items[0].Message, "std::runtime_error: posted broke");
  EXPECT_EQ(items[1].Message, "unknown failure");
  Scheduler::FrameEvent().Remove(failing);
  Scheduler::FrameEvent().Remove(after);
}

struct Subscriber {
  int calls = 0;
  bool unsubscribeSelf = false;
  void OnFrame() {
    ++calls;
    if (unsubscribeSelf) Scheduler::FrameEvent().Remove(this, &Subscriber::OnFrame);
  }
};

TEST_F(SchedulerTest, SubscriptionsChangedDuringTheFrameEventApplyFromTheNextStep) {
  Subscriber self_removing{0, true};
  Subscriber late;
  Scheduler::FrameEvent().Add(&self_removing, &Subscriber::OnFrame);
  auto adder = Scheduler::FrameEvent().Add([&] { Scheduler::FrameEvent().Add(&late, &Subscriber::OnFrame); });
  Step();
  EXPECT_EQ(self_removing.calls, 1);
  EXPECT_EQ(late.calls, 0);
  Scheduler::FrameEvent().Remove(adder);
  Step();
  EXPECT_EQ(self_removing.calls, 1);
  EXPECT_EQ(late.calls, 1);
  EXPECT_TRUE(Scheduler::FrameEvent().Remove(&late, &Subscriber::OnFrame));
  EXPECT_EQ(Scheduler::FrameEvent().Count(), 0u);
}

engine::Coroutine CountFrames(int& frames) {
  while (true) {
    ++frames;
    co_yield nullptr;
  }
}

TEST_F(SchedulerTest, RunsCoroutinesOnItsOwnObjectUntilItIsDestroyed) {
  Scheduler* scheduler = Scheduler::instance();
  ASSERT_NE(scheduler, nullptr);
  EXPECT_EQ(scheduler->gameObject()->name(), "Scheduler");
  Scheduler::CreateSchedulerObject();
  EXPECT_EQ(Scheduler::instance(), scheduler) << "a live scheduler is not replaced";

  int frames = 0;
  engine::CoroutineHandle routine = Scheduler::RunCoroutine(CountFrames(frames));
  EXPECT_EQ(frames, 1) << "the first step runs at once";
  Step();
  Step();
  EXPECT_EQ(frames, 3);
  Scheduler::StopRunCoroutine(routine);
  Step();
  EXPECT_EQ(frames, 3);

  engine::Object::DestroyImmediate(scheduler->gameObject());
  EXPECT_EQ(Scheduler::instance(), nullptr);
  EXPECT_THROW(Scheduler::RunCoroutine(CountFrames(frames)), std::logic_error);
  Scheduler::StopRunCoroutine(routine);
}

TEST_F(SchedulerTest, ADestroyedSchedulerIsNotMadeAgainBySceneLoads) {
  // The scheduler comes from the hook the host runs once, after the first scene has loaded.
  testing_support::TempDir content;
  const char* const empty = R"({"format": "halcyra-scene", "version": 1, "objects": []})";
  content.Write("Scenes/Boot.scene", empty);
  content.Write("Scenes/Next.scene", empty);
  engine::SceneManager& scenes = engine::SceneManager::Instance();
  scenes.Reset();
  scenes.SetContentFolder(content.path());
  scenes.AddFirstSceneLoadedHook(&Scheduler::CreateSchedulerObject);
  Scheduler* scheduler = Scheduler::instance();
  ASSERT_TRUE(scenes.LoadFirstScene());
  Step();
  EXPECT_EQ(Scheduler::instance(), scheduler) << "the live scheduler is kept";

  engine::Object::DestroyImmediate(scheduler->gameObject());
  std::string calls;
  Scheduler::Delay([&] { calls += "D"; });
  ASSERT_TRUE(scenes.LoadScene("Next"));
  Step();
  Step();
  EXPECT_EQ(Scheduler::instance(), nullptr);
  int frames = 0;
  EXPECT_THROW(Scheduler::RunCoroutine(CountFrames(frames)), std::logic_error);
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(calls, "") << "no frame step runs without the scheduler object";

  scenes.Reset();
  engine::Engine::Instance().Reset();
  Scheduler::CreateSchedulerObject();
  Step();
  EXPECT_EQ(calls, "D") << "the task waited in its list";
}

TEST_F(SchedulerTest, SurvivesTheUnloadOfTheSceneItWasMadeIn) {
  int frames = 0;
  Scheduler::RunCoroutine(CountFrames(frames));
  engine::Engine& engine = engine::Engine::Instance();
  engine::Scene& next = engine.CreateScene("Next");
  engine::Scene& first = engine.activeScene();
  engine.SetActiveScene(next);
  engine.UnloadScene(first);
  Step();
  ASSERT_NE(Scheduler::instance(), nullptr);
  EXPECT_EQ(frames, 2);
}

TEST(SchedulerBeforeItsObject, RunCoroutineFails) {
  engine::Engine::Instance().Reset();
  int frames = 0;
  EXPECT_THROW(Scheduler::RunCoroutine(CountFrames(frames)), std::logic_error);
  EXPECT_EQ(frames, 0);
}

}  // namespace
