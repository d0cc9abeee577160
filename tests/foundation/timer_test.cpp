#include "foundation/timer.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "foundation/repeated_timer.h"
#include "foundation_fixture.h"

namespace {

using Halcyra::RepeatedTimer;
using Halcyra::Scheduler;
using Halcyra::Timer;

class TimerTest : public foundation_testing::FoundationTest {};

TEST_F(TimerTest, FiresOnceWhenTheGameTimeReachesItsDelay) {
  int zero = 0, one = 0;
  Timer::Delay(0, [&] { ++zero; });
  Timer::Delay(1, [&] { ++one; });
  EXPECT_EQ(zero, 0) << "never during the call";
  Step(0.25);
  EXPECT_EQ(zero, 1);
  Step(0.25);
  Step(0.25);
  EXPECT_EQ(one, 0);
  engine::Time::set_timeScale(0);
  Step(5);
  EXPECT_EQ(one, 0) << "game time stands still";
  engine::Time::set_timeScale(1);
  Step(0.25);
  EXPECT_EQ(one, 1);
  Step(1);
  EXPECT_EQ(zero + one, 2);
  EXPECT_EQ(Scheduler::FrameEvent().Count(), 0u);
}

TEST_F(TimerTest, ATimerMadeInAFrameEventIsSteppedFromTheNextOne) {
  int fired = 0;
  auto maker = Scheduler::FrameEvent().Add([&] { Timer::Delay(0, [&] { ++fired; }); });
  Step();
  Scheduler::FrameEvent().Remove(maker);
  EXPECT_EQ(fired, 0);
  Step();
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, DisposedTimersGoBackToThePoolLastInFirstOut) {
  Timer a = Timer::Delay(10, [] {});
  Timer b = Timer::Delay(10, [] {});
  a.Dispose();
  b.Dispose();
  b.Dispose();
  Timer c = Timer::Delay(10, [] {});
  Timer d = Timer::Delay(10, [] {});
  EXPECT_EQ(c, b);
  EXPECT_EQ(d, a);
  c.Dispose();
  d.Dispose();
}

TEST_F(TimerTest, AStaleHandleCannotCancelTheTimersNextUse) {
  int first = 0, second = 0;
  Timer stale = Timer::Delay(0, [&] { ++first; });
  Step();
  Timer reused = Timer::Delay(0.5f, [&] { ++second; });
  ASSERT_EQ(reused, stale) << "the fired timer is handed out again";
  stale.Dispose();
  Step(0.5);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(TimerTest, ATaskThatDisposesItsOwnTimerOrFailsEndsItAsAfterANormalRun) {
  Timer self;
  int runs = 0;
  self = Timer::Delay(0, [&] {
    ++runs;
    self.Dispose();
  });
  Timer::Delay(0, [] { throw std::runtime_error("task broke"); });
  Step();
  Step();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(console->messages(engine::LogType::Error),
            std::vector<std::string>{"Timer::Exe task:std::runtime_error: task broke"});
  EXPECT_EQ(Scheduler::FrameEvent().Count(), 0u);
}

TEST_F(TimerTest, RepeatedTimerFiresAtMostOncePerFrameAndDropsTheRest) {
  int fired = 0;
  auto timer = RepeatedTimer::Repeat(1, [&] { ++fired; });
  Step(3.5);
  EXPECT_EQ(fired, 1);
  Step(0.5);
  EXPECT_EQ(fired, 1);
  Step(0.5);
  EXPECT_EQ(fired, 2);
  timer->Dispose();
  timer->Dispose();
  Step(5);
  EXPECT_EQ(fired, 2);
}

TEST_F(TimerTest, RepeatTimeWaitsItsDelayFirstAndFollowsItsSpeed) {
  std::vector<float> firings;
  auto timer = RepeatedTimer::RepeatTime(0.5f, 2, [&] { firings.push_back(engine::Time::time()); });
  for (int i = 0; i < 10; ++i) Step(0.5);
  EXPECT_EQ(firings, (std::vector<float>{0.5f, 2.5f, 4.5f}));
  timer->set_Speed(2);
  Step(0.5);
  EXPECT_EQ(firings.size(), 3u);
  Step(0.5);
  EXPECT_EQ(firings.size(), 4u) << "two game seconds in one at speed 2";
  timer->set_Speed(0);
  Step(10);
  timer->set_Speed(-1);
  Step(10);
  EXPECT_EQ(firings.size(), 4u);
  timer->Dispose();
}

TEST_F(TimerTest, AFailingRepeatedTaskIsLoggedAndRunsAgainAtTheNextFrameEvent) {
  int attempts = 0, other = 0;
  auto failing = RepeatedTimer::Repeat(1, [&] {
    if (++attempts < 3) throw std::runtime_error("sweep broke");
  });
  auto healthy = RepeatedTimer::Repeat(1, [&] { ++other; });
  Step(1);
  EXPECT_EQ(attempts, 1);
  EXPECT_EQ(other, 1) << "the other handlers still run";
  EXPECT_TRUE(console->Contains("sweep broke"));
  Step(0.1);
  EXPECT_EQ(attempts, 2) << "retried at the next frame event";
  Step(0.1);
  EXPECT_EQ(attempts, 3) << "retried again, and this time it succeeds";
  Step(0.5);
  EXPECT_EQ(attempts, 3) << "a run that succeeded starts the next interval";
  Step(0.5);
  EXPECT_EQ(attempts, 4);
  EXPECT_EQ(other, 2);
  failing->Dispose();
  healthy->Dispose();
  EXPECT_THROW(RepeatedTimer::Repeat(1, nullptr), std::invalid_argument);
}

}  // namespace
