#pragma once

#include <string>

#include "engine/core/time.h"
#include "luabridge/lua_manager_fixture.h"
#include "support/lua_eval.h"
#include "tween/tween_manager.h"

namespace luabridge_testing {

// A started Lua manager over an empty tween package, with Lua functions that note their calls:
// note(name) is a function that appends "name;" to the global text log.
class TweenLuaTest : public LuaManagerTest {
 protected:
  void SetUp() override {
    LuaManagerTest::SetUp();
    tween::TweenManager::Instance().Clear();
    Run("log = ''\nfunction note(name) return function() log = log .. name .. ';' end end");
  }
  void TearDown() override {
    tween::TweenManager::Instance().Clear();
    engine::Time::set_timeScale(1.0f);
    LuaManagerTest::TearDown();
  }

  // The calls noted since the last time, emptying the log.
  std::string TakeLog() {
    std::string text = Eval("log");
    Run("log = ''");
    return text;
  }
  int Active() { return tween::TweenManager::Instance().activeCount(); }
};

}  // namespace luabridge_testing
