/*
 * Checks that injected keys, buttons and touches become visible at frame boundaries and not at the
 * moment of injection. The first fixture works on Input alone and calls BeginFrame by hand, so one
 * call stands for one frame. The second runs a whole engine and reads the key from a behaviour's
 * Update, which shows that Step does the latching itself.
 */
#include "engine/core/input.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine_fixture.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Touch;
using engine::TouchPhase;

class InputTest : public ::testing::Test {
 protected:
  // Input keeps its state in statics, so a key left down by one test would otherwise leak into the
  // next.
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, InjectedStateShowsOnlyAfterTheFrameLatch) {
  Input::PressKey(KeyCode::Space);
  EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "the running frame keeps its state";
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::anyKeyDown());
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKey(KeyCode::Space)) << "a held key stays held";
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  Input::ReleaseKey(KeyCode::Space);
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, ATapBetweenFramesIsSeenAsDownAndUp) {
  Input::PressMouseButton(0);
  Input::ReleaseMouseButton(0);
  Input::SetMousePosition({100.0f, 50.0f, 0.0f});
  // Press and release both fall before this latch, so the frame reports down and up together while
  // the button no longer counts as held.
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse0)) << "buttons are also keys";
  EXPECT_EQ(Input::mousePosition(), (engine::Vector3{100.0f, 50.0f, 0.0f}));
  EXPECT_THROW(Input::GetMouseButton(3), std::out_of_range);
}

TEST_F(InputTest, TouchesLastOneFrame) {
  Touch touch;
  touch.fingerId = 4;
  touch.position = {10.0f, 20.0f};
  touch.phase = TouchPhase::Ended;
  Input::SetTouches({touch});
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
  // No new touches were supplied since the last latch, so the list empties even though nothing
  // removed the finger.
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::touches().empty());
}

}  // namespace

namespace {

class InputFrameTest : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Starts without keys injected by earlier tests, which the watcher would otherwise record as a
    // press.
    Input::Reset();
  }
};

// Reads the key in Update, as game code does.
class KeyWatcher : public engine::Behaviour {
  ENGINE_OBJECT(KeyWatcher, engine::Behaviour)
  std::vector<bool> downs;

 protected:
  void Update() override { downs.push_back(Input::GetKeyDown(KeyCode::Escape)); }
};

}  // namespace

ENGINE_DEFINE_TYPE(KeyWatcher, "Testing.KeyWatcher")

namespace {

TEST_F(InputFrameTest, TheEngineLatchesInputAtTheStartOfEachFrame) {
  KeyWatcher* watcher = engine::GameObject::Create("watcher")->AddComponent<KeyWatcher>();
  Step();
  Input::PressKey(KeyCode::Escape);
  Step();
  Step();
  // The key goes down between the first and second Step and is not released. The second frame sees
  // the press, and the third sees a held key, which is no longer a new press.
  EXPECT_EQ(watcher->downs, (std::vector<bool>{false, true, false}));
}

}  // namespace
