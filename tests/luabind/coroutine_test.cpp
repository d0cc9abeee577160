#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/yieldable.h"
#include "luabind/coroutine_support.h"
#include "lua_fixture.h"

namespace {

class Gate : public engine::Yieldable {
 public:
  bool keepWaiting() override { return !open; }
  bool open = false;
};

class CoroutineTest : public luabind_testing::LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    registry.StaticClass("Test").Function("Frame", [] { return engine::Time::frameCount(); });
    registry.Class<Gate>("Test.Gate").Constructor<>().Method("Open", [](Gate& gate) { gate.open = true; });
    owner = engine::GameObject::Create("manager")->AddComponent<engine::Behaviour>();
    Open();
    luabind::LuaCoroutines::Install(*state, *owner);
  }

  void Steps(int count) {
    for (int i = 0; i < count; ++i) Step(0.02);
  }

  engine::Behaviour* owner = nullptr;
};

TEST_F(CoroutineTest, WaitsResumeOnTheirFrames) {
  Run(R"(
    log = {}
    local function note(what) log[#log + 1] = what .. " " .. Test.Frame() end
    co = StartCoroutine(function()
      note("start")
      WaitForSeconds(0.05)
      note("seconds")
      Yield(nil)
      note("yield")
      WaitForEndOfFrame()
      note("end")
      WaitForFixedUpdate()
      note("fixed")
    end)
  )");
  EXPECT_EQ(Eval("type(co)"), "thread");
  Steps(7);
  EXPECT_EQ(Eval("table.concat(log, ', ')"), "start 0, seconds 3, yield 4, end 4, fixed 5");
  EXPECT_EQ(state->coroutines()->pendingCount(), 0u);
}

TEST_F(CoroutineTest, YieldWaitsForAHostWaitObject) {
  Run(R"(
    gate = Test.Gate.New()
    StartCoroutine(function() Yield(gate); passed = Test.Frame() end)
  )");
  Steps(3);
  EXPECT_EQ(Eval("passed"), "nil");
  Run("gate:Open()");
  Steps(1);
  EXPECT_EQ(Eval("passed"), "4");
  EXPECT_NE(ErrorOf("StartCoroutine(function() Yield({}) end)").find("Yield cannot wait for a table"),
            std::string::npos);
}

TEST_F(CoroutineTest, StopCoroutineCancelsThePendingWait) {
  Run(R"(
    co = StartCoroutine(function() WaitForSeconds(0.01); resumed = true end)
    StopCoroutine(co)
    StopCoroutine(coroutine.create(function() end))
  )");
  Steps(3);
  EXPECT_EQ(Eval("resumed"), "nil");
  EXPECT_EQ(state->coroutines()->pendingCount(), 0u);
}

TEST_F(CoroutineTest, FailuresCarryTheCoroutineTraceback) {
  std::string first = ErrorOf("StartCoroutine(function() error('at once') end)");
  EXPECT_NE(first.find("at once"), std::string::npos);
  EXPECT_NE(first.find("stack traceback"), std::string::npos);
  Run("StartCoroutine(function() Yield(); error('after the wait') end)");
  Steps(1);
  auto errors = capture->messages(engine::LogType::Exception);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("after the wait"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("stack traceback"), std::string::npos) << errors[0];
  EXPECT_NE(ErrorOf("WaitForSeconds(1)").find("WaitForSeconds must be called inside a coroutine"), std::string::npos);
}

TEST_F(CoroutineTest, WaitsPendingWhenTheStateClosesResumeNothing) {
  Run("StartCoroutine(function() WaitForSeconds(0.01); error('must not run') end)");
  state->Close();
  Steps(3);
  EXPECT_TRUE(capture->messages(engine::LogType::Exception).empty());
}

}  // namespace
