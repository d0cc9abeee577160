#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "luabind/file_source.h"
#include "luabind/lua_error.h"
#include "luabridge/lua_manager.h"
#include "luabridge/lua_object_pool.h"
#include "support/lua_eval.h"

namespace luabridge_testing {

// For facade tests: logError collects the pool's reports in `reports`; try(f) gives f's results as text
// ("(x,y,z)" for vectors, "nil", "" for none), or "fail:" and the error text without its location.
inline constexpr const char* kFacadePrelude = R"lua(
G = BrumelFramework.GameObjectToLua
reports = {}
function logError(text) reports[#reports + 1] = text end
local function text(v)
  if type(v) == 'table' and v.z then return string.format('(%g,%g,%g)', v.x, v.y, v.z) end
  return tostring(v)
end
local function collect(ok, ...)
  if not ok then return 'fail:' .. (tostring((...)):gsub('^[^:]*:%d+: ', '')) end
  local parts = {}
  for i = 1, select('#', ...) do parts[i] = text((select(i, ...))) end
  return table.concat(parts, ',')
end
function try(f) return collect(pcall(f)) end
)lua";

// A fresh engine, an empty handle pool and a started Lua manager with every published class.
class LuaManagerTest : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BrumelFramework::LuaObjectPool::Clear();
    manager = engine::GameObject::Create("LuaManager")->AddComponent<Vesk::LuaManager>();
    manager->lua()->Start();
  }
  void TearDown() override {
    EngineTest::TearDown();
    BrumelFramework::LuaObjectPool::Clear();
    luabind::SetFileSource(nullptr);
  }

  void Run(const std::string& chunk) { manager->lua()->DoString(chunk); }
  std::string Eval(const std::string& expression) {
    return testing_support::EvalToString(*manager->lua(), expression);
  }
  // The Lua error text of a chunk that must fail.
  std::string ErrorOf(const std::string& chunk) {
    try {
      Run(chunk);
    } catch (const luabind::LuaError& error) {
      return error.what();
    }
    ADD_FAILURE() << "no error from: " << chunk;
    return {};
  }
  // A handle for the object, under the given Lua global name.
  int32_t Publish(const std::string& name, engine::GameObject* object) {
    const int32_t handle = BrumelFramework::LuaObjectPool::singleton().addToPool(object, 0);
    Run(name + " = " + std::to_string(handle));
    return handle;
  }

  Vesk::LuaManager* manager = nullptr;
};

}  // namespace luabridge_testing
