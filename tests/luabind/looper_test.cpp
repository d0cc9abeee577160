#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "luabind/lua_looper.h"
#include "lua_fixture.h"

namespace {

using luabind::LuaLooper;

class LooperTest : public luabind_testing::LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    Open();
    object = engine::GameObject::Create("manager");
  }

  LuaLooper* Attach() {
    auto* looper = object->AddComponent<LuaLooper>();
    looper->SetState(*state);
    return looper;
  }

  engine::GameObject* object = nullptr;
};

TEST_F(LooperTest, TheEventsGetTheFrameTimesInFrameOrder) {
  Run(R"(
    order = {}
    UpdateBeat:Add(function(dt, unscaled) order[#order + 1] = "update " .. dt .. " " .. unscaled end)
    local owner = {name = "late"}
    LateUpdateBeat:Add(function(self) order[#order + 1] = self.name end, owner)
    FixedUpdateBeat:Add(function(fixed) order[#order + 1] = "fixed " .. fixed end)
  )");
  Attach();
  engine::Time::set_timeScale(0.5f);
  Step(0.04);
  EXPECT_EQ(Eval("table.concat(order, ', ')"), "fixed 0.019999999552965, update 0.019999999552965 0.03999999910593, late");
  Run("order = {}");
  engine::Time::set_timeScale(1.0f);
  Step(0.02);
  EXPECT_EQ(Eval("table.concat(order, ', ')"), "fixed 0.019999999552965, update 0.019999999552965 0.019999999552965, late");
}

TEST_F(LooperTest, AFailingHandlerFailsTheStepButTheOthersAndLaterFramesRun) {
  Run(R"(
    calls = 0
    UpdateBeat:Add(function() error("first handler broke") end)
    UpdateBeat:Add(function() calls = calls + 1 end)
  )");
  Attach();
  Step();
  Step();
  EXPECT_EQ(Eval("calls"), "2");
  auto errors = capture->messages(engine::LogType::Exception);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("first handler broke"), std::string::npos) << errors[0];
  Run("UpdateBeat:Remove(nil)");
}

TEST_F(LooperTest, AMissingEventTableRemovesTheLooper) {
  Run("LateUpdateBeat = nil");
  Attach();
  Step();
  Step();
  EXPECT_EQ(object->GetComponent<LuaLooper>(), nullptr);
  EXPECT_TRUE(capture->Contains("Lua table LateUpdateBeat not exists"));
}

TEST_F(LooperTest, AStoppedLooperMakesNoLuaCalls) {
  Run("calls = 0; UpdateBeat:Add(function() calls = calls + 1 end)");
  LuaLooper* looper = Attach();
  Step();
  looper->Stop();
  Step();
  EXPECT_EQ(Eval("calls"), "1");
  state->Close();
  Step();
}

}  // namespace
