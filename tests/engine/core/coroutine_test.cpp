/*
 * Checks where in a frame a coroutine resumes, what ends it and what happens to the objects it
 * holds. The fixture attaches a Host to an object, and the tests start routines on it and advance
 * the engine with Step. Behaviour callbacks, routine bodies and destructors write to one shared
 * journal, so a test compares the exact order of lines instead of looking at engine state. Take
 * empties that journal, which makes the placement of Take calls between steps part of what a test
 * checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine_fixture.h"

namespace {

using engine::Coroutine;
using engine::GameObject;
using Lines = std::vector<std::string>;

std::vector<std::string> journal;

// Notes its Update and LateUpdate, so routines' places in the frame show.
class Host : public engine::Behaviour {
  ENGINE_OBJECT(Host, engine::Behaviour)

 protected:
  void Update() override { journal.push_back("Update"); }
  void LateUpdate() override { journal.push_back("LateUpdate"); }
  void OnGUI() override { journal.push_back("OnGUI"); }
};

// Notes its destruction, standing in for a held file.
struct Held {
  // Built in place from a braced name in the routines below. A copy would log a second release
  // when it was destroyed, so keep it a plain local.
  std::string name;
  ~Held() { journal.push_back(name + " released"); }
};

class CountingWait : public engine::Yieldable {
 public:
  explicit CountingWait(int polls) : remaining_(polls) {}
  bool keepWaiting() override {
    ++asked;
    // The decrement comes before the comparison, so the wait ends on the poll numbered by the
    // constructor argument. With 3 the polls see 2, 1 and 0 and answer true, true, false.
    return --remaining_ > 0;
  }
  int asked = 0;

 private:
  int remaining_;
};

class ManualOperation : public engine::AsyncOperation {
 public:
  // Makes completion callable from a test, so the operation ends at a chosen point between two
  // frames.
  void Finish() { Complete(); }
};

// A count of n gives n yields and then one closing segment. Steps("r", 2) logs "r 0", "r 1" and "r
// done", so it needs two resumptions after its first run.
Coroutine Steps(std::string name, int count) {
  for (int i = 0; i < count; ++i) {
    journal.push_back(name + " " + std::to_string(i));
    co_yield nullptr;
  }
  journal.push_back(name + " done");
}

// The loop has no exit, so "released" can appear only when the suspended coroutine's frame is
// destroyed and its local goes with it.
Coroutine HoldsUntilStopped(std::string name) {
  Held held{name};
  for (;;) co_yield nullptr;
}

}  // namespace

ENGINE_DEFINE_TYPE(Host, "Testing.CoroutineHost")

namespace {

class CoroutineTest : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The journal outlives a single test, so leftovers are dropped here. The Step below uses up
    // the host's first frame, and its lines are dropped too, so tests begin with an empty journal
    // and a host that has already been updated.
    journal.clear();
    object = GameObject::Create("host");
    host = object->AddComponent<Host>();
    Step();
    journal.clear();
  }
  // Moves the lines out and leaves the journal empty, so an expectation covers just what happened
  // since the previous Take.
  Lines Take() { return std::exchange(journal, {}); }

  GameObject* object = nullptr;
  Host* host = nullptr;
};

TEST_F(CoroutineTest, FirstStepRunsInsideStartThenOncePerFrameAfterUpdate) {
  auto handle = host->StartCoroutine(Steps("r", 2));
  EXPECT_EQ(Take(), Lines{"r 0"});
  EXPECT_TRUE(handle.running());
  Step();
  // The extra parentheses are needed because the preprocessor splits macro arguments at commas
  // inside braces. A list with a single line does without them.
  EXPECT_EQ(Take(), (Lines{"Update", "r 1", "LateUpdate", "OnGUI"}));
  Step();
  EXPECT_EQ(Take(), (Lines{"Update", "r done", "LateUpdate", "OnGUI"}));
  EXPECT_FALSE(handle.running());
}

TEST_F(CoroutineTest, NestedRoutineRunsAtOnceAndItsCallerGoesOnWhenItEnds) {
  auto outer = []() -> Coroutine {
    journal.push_back("outer before");
    // The inner routine runs up to its first yield during this statement. When it ends in the next
    // frame, the outer one continues in the same pass instead of losing another frame.
    co_yield Steps("inner", 1);
    journal.push_back("outer after");
  };
  host->StartCoroutine(outer());
  EXPECT_EQ(Take(), (Lines{"outer before", "inner 0"}));
  Step();
  EXPECT_EQ(Take(), (Lines{"Update", "inner done", "outer after", "LateUpdate", "OnGUI"}));
}

TEST_F(CoroutineTest, TimedWaitsFollowScaledAndRealTime) {
  auto scaled = []() -> Coroutine {
    co_yield engine::WaitForSeconds{0.1f};
    journal.push_back("scaled");
  };
  auto real = []() -> Coroutine {
    co_yield engine::WaitForSecondsRealtime{0.1f};
    journal.push_back("real");
  };
  engine::Time::set_timeScale(0);
  host->StartCoroutine(scaled());
  host->StartCoroutine(real());
  // With the scale at 0 game time stands still, while real time reaches 0.04, 0.08 and 0.12. The
  // third frame is the first past 0.1, so "real" shows there and "scaled" does not show at all.
  for (int i = 0; i < 4; ++i) Step(0.04);
  EXPECT_EQ(Take(), (Lines{"Update", "LateUpdate", "OnGUI", "Update", "LateUpdate", "OnGUI", "Update", "real",
                           "LateUpdate", "OnGUI", "Update", "LateUpdate", "OnGUI"}));
  engine::Time::set_timeScale(1);
  Step(0.06);
  EXPECT_EQ(Take(), (Lines{"Update", "LateUpdate", "OnGUI"}));  // 0.06 < 0.1
  // Game time since the scale returned to 1 is now 0.06 + 0.06 = 0.12, which passes 0.1.
  Step(0.06);
  EXPECT_EQ(Take(), (Lines{"Update", "scaled", "LateUpdate", "OnGUI"}));
}

TEST_F(CoroutineTest, FixedUpdateAndEndOfFrameWaits) {
  engine::Time::set_fixedDeltaTime(0.02f);
  auto fixed = []() -> Coroutine {
    co_yield engine::WaitForFixedUpdate{};
    journal.push_back("after fixed");
    co_yield engine::WaitForEndOfFrame{};
    journal.push_back("end of frame");
    // This wait begins at the end of a frame, so it must hold until the end of the following one.
    // Resuming in the same pass would put both lines into the first Step.
    co_yield engine::WaitForEndOfFrame{};
    journal.push_back("next end of frame");
  };
  host->StartCoroutine(fixed());
  // A step as long as the fixed interval yields one fixed step, which comes before Update. The
  // routine then reaches its end-of-frame wait early enough to be resumed in this same frame.
  Step(0.02);
  EXPECT_EQ(Take(), (Lines{"after fixed", "Update", "LateUpdate", "OnGUI", "end of frame"}));
  Step(0.02);
  EXPECT_EQ(Take(), (Lines{"Update", "LateUpdate", "OnGUI", "next end of frame"}));
}

TEST_F(CoroutineTest, YieldableIsPolledFromTheNextFrameOnceAFrameForAllWaiters) {
  auto wait = std::make_shared<CountingWait>(3);
  // The wait and the name are parameters and not captures because a coroutine copies its
  // parameters into its own frame, while captures stay in the lambda object.
  auto waiter = [](std::shared_ptr<CountingWait> on, std::string name) -> Coroutine {
    co_yield on;
    journal.push_back(name);
  };
  host->StartCoroutine(waiter(wait, "first"));
  host->StartCoroutine(waiter(wait, "second"));
  EXPECT_EQ(wait->asked, 0);
  Step();
  Step();
  // Two waiters over two frames cost two polls. Polling once per waiter would use up the count of
  // 3 during the second frame.
  EXPECT_EQ(wait->asked, 2);
  Take();
  Step();
  EXPECT_EQ(wait->asked, 3);
  EXPECT_EQ(Take(), (Lines{"Update", "first", "second", "LateUpdate", "OnGUI"}));
}

TEST_F(CoroutineTest, AsyncOperationResumesTheFrameAfterItIsDone) {
  auto operation = std::make_shared<ManualOperation>();
  int completions = 0;
  operation->AddCompletedHandler([&](engine::AsyncOperation&) { ++completions; });
  auto waiter = [](std::shared_ptr<ManualOperation> on) -> Coroutine {
    co_yield on;
    journal.push_back("loaded");
  };
  host->StartCoroutine(waiter(operation));
  Step();
  EXPECT_EQ(Take(), (Lines{"Update", "LateUpdate", "OnGUI"}));
  operation->Finish();
  // A second completion has no effect: the handler has run once and the count stays at 1.
  operation->Finish();
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
  Step();
  EXPECT_EQ(Take(), (Lines{"Update", "loaded", "LateUpdate", "OnGUI"}));
  // A handler added after completion runs at once, without a Step, which takes the count from 1 to
  // 2.
  operation->AddCompletedHandler([&](engine::AsyncOperation&) { ++completions; });
  EXPECT_EQ(completions, 2);
}

TEST_F(CoroutineTest, WaitingOnAnotherRoutineEndsWithIt) {
  auto worker = host->StartCoroutine(Steps("worker", 2));
  auto follower = [](engine::CoroutineHandle on) -> Coroutine {
    co_yield on;
    journal.push_back("follower");
  };
  host->StartCoroutine(follower(worker));
  Step();
  EXPECT_EQ(Take(), (Lines{"worker 0", "Update", "worker 1", "LateUpdate", "OnGUI"}));
  // The worker was started first, so the follower sees it end in the same pass.
  Step();
  EXPECT_EQ(Take(), (Lines{"Update", "worker done", "follower", "LateUpdate", "OnGUI"}));
}

TEST_F(CoroutineTest, StopDeactivationAndDestructionEndRoutinesAndRunDestructors) {
  auto stopped = host->StartCoroutine(HoldsUntilStopped("stopped"));
  host->StopCoroutine(stopped);
  EXPECT_EQ(Take(), Lines{"stopped released"});
  EXPECT_FALSE(stopped.running());

  host->StartCoroutine(HoldsUntilStopped("disabled"));
  host->set_enabled(false);
  Step();
  // The journal has no Update lines either, because the host itself is disabled.
  EXPECT_EQ(Take(), Lines{});  // disabling does not stop routines

  object->SetActive(false);
  EXPECT_EQ(Take(), Lines{"disabled released"});
  object->SetActive(true);
  host->StartCoroutine(HoldsUntilStopped("destroyed"));
  GameObject::Destroy(object);
  // Destroy is deferred, so the routine is still held here and is released during the next Step.
  EXPECT_EQ(Take(), Lines{});
  Step();
  EXPECT_EQ(Take(), Lines{"destroyed released"});
}

TEST_F(CoroutineTest, RoutineThatStopsItselfEndsAtItsNextYield) {
  auto selfStopping = [](Host* owner) -> Coroutine {
    Held held{"self"};
    co_yield nullptr;
    // The routine is running while its own object goes inactive, so its frame cannot be destroyed
    // yet. It carries on to the next yield and is released there. LateUpdate and OnGUI are missing
    // from the journal because the host is inactive by then.
    owner->gameObject()->SetActive(false);
    journal.push_back("still running");
    co_yield nullptr;
    journal.push_back("never");
  };
  host->StartCoroutine(selfStopping(host));
  Step();
  EXPECT_EQ(Take(), (Lines{"Update", "still running", "self released"}));
}

TEST_F(CoroutineTest, ExceptionEndsTheRoutineAndIsLogged) {
  auto failing = []() -> Coroutine {
    Held held{"failing"};
    co_yield nullptr;
    throw std::runtime_error("routine failed");
  };
  auto handle = host->StartCoroutine(failing());
  // Started after the failing routine, so "other done" in the same frame shows that the exception
  // did not cut the pass short.
  host->StartCoroutine(Steps("other", 1));
  Step();
  EXPECT_FALSE(handle.running());
  EXPECT_EQ(Take(), (Lines{"other 0", "Update", "failing released", "other done", "LateUpdate", "OnGUI"}));
  EXPECT_EQ(capture->messages(engine::LogType::Exception), Lines{"std::runtime_error: routine failed"});
}

TEST_F(CoroutineTest, StartOnInactiveObjectIsRefused) {
  object->SetActive(false);
  // Not even the first segment runs, so the journal stays empty. The returned handle can still be
  // asked and reports that nothing is running.
  auto handle = host->StartCoroutine(Steps("never", 1));
  EXPECT_FALSE(handle.running());
  EXPECT_EQ(Take(), Lines{});
  EXPECT_TRUE(capture->Contains("inactive"));
}

}  // namespace
