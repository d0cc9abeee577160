/*
 * Steps custom yield actions through their handler and compares the log of callback names with the
 * expected order. An action pairs a wait with an update and a completion callback; Step advances
 * the engine first and then calls the handler's Update by hand, so callbacks run at a known point.
 */
#include "assets/custom_yield_action.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace Halcyra {
namespace {

// Answers true for a set number of frames.
class CountdownWait : public engine::Yieldable {
 public:
  explicit CountdownWait(int frames) : frames_(frames) {}
  // The count falls with each poll, so the result depends on polls: 1 answers true, then false.
  bool keepWaiting() override { return frames_-- > 0; }

 private:
  int frames_;
};

class CustomYieldActionTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Engine::Instance().Reset(); }
  void Step() {
    engine::Engine::Instance().Step(0.02);
    handler_.Update();
  }
  void Add(const std::string& name, int frames) {
    handler_.Record(std::make_shared<CustomYieldAction>(
        std::make_shared<CountdownWait>(frames), [this, name] { calls_.push_back(name + " update"); },
        [this, name] { calls_.push_back(name + " complete"); }));
  }

  CustomYieldActionHandler handler_;
  std::vector<std::string> calls_;
};

TEST_F(CustomYieldActionTest, UpdatesRunEveryStepAndCompletionOnceInOrder) {
  Add("a", 0);
  Add("b", 1);
  Step();
  EXPECT_EQ(calls_, (std::vector<std::string>{"a update", "a complete", "b update"}));
  Step();
  Step();
  // "b" waits one poll, so it completes in the second step; the third adds nothing, as both
  // actions have left.
  EXPECT_EQ(calls_, (std::vector<std::string>{"a update", "a complete", "b update", "b update", "b complete"}));
  EXPECT_EQ(handler_.Count(), 0u);
}

TEST_F(CustomYieldActionTest, FailingCallbacksAndAClearFromACallbackKeepTheWalkSound) {
  handler_.Record(std::make_shared<CustomYieldAction>(
      std::make_shared<CountdownWait>(0), [] { throw std::runtime_error("update fails"); },
      [] { throw std::runtime_error("complete fails"); }));
  Add("a", 0);
  // A null update callback is accepted. Clearing from the completion must also stop the walk
  // before "never", recorded behind it.
  handler_.Record(std::make_shared<CustomYieldAction>(std::make_shared<CountdownWait>(0), nullptr,
                                                      [this] { handler_.Clear(); }));
  Add("never", 0);
  Step();
  EXPECT_EQ(calls_, (std::vector<std::string>{"a update", "a complete"}));
  EXPECT_EQ(handler_.Count(), 0u);
  Step();
  EXPECT_EQ(calls_.size(), 2u);
}

}  // namespace
}  // namespace Halcyra
