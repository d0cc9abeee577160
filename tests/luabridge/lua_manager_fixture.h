#pragma once

#include <string>

#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "luabind/file_source.h"
#include "luabridge/lua_manager.h"
#include "luabridge/lua_object_pool.h"

namespace luabridge_testing {

// A fresh engine with an empty handle pool and a started Lua manager, whose state runs chunks.
class LuaManagerTest : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BrumelFramework::LuaObjectPool::Clear();
    manager_ = engine::GameObject::Create("LuaManager")->AddComponent<Vesk::LuaManager>();
    manager_->lua()->Start();
  }
  void TearDown() override {
    EngineTest::TearDown();
    BrumelFramework::LuaObjectPool::Clear();
    luabind::SetFileSource(nullptr);
  }
  void Run(const std::string& chunk) { manager_->lua()->DoString(chunk); }

  Vesk::LuaManager* manager_ = nullptr;
};

}  // namespace luabridge_testing
