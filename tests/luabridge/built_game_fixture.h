#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "assets/asset_manager.h"
#include "assets/wait_load_bundle_object.h"
#include "client/game_manager.h"
#include "client/resource_manager.h"
#include "engine/core/input.h"
#include "engine/scene/scene_manager.h"
#include "foundation/foundation_fixture.h"
#include "luabind/file_source.h"
#include "luabridge/lua_manager.h"
#include "luabridge/lua_object_pool.h"
#include "support/built_assets.h"
#include "support/lua_eval.h"

namespace luabridge_testing {

// The game over content built by halcyra-bundle (ContentFolder), its manifest loaded and no input.
// StartGame starts the game manager with its Lua manager, whose "main" runs, and steps frames until
// main has set the Lua global `done`.
class BuiltGameTest : public foundation_testing::FoundationTest {
 protected:
  virtual std::filesystem::path ContentFolder() const = 0;

  void SetUp() override {
    FoundationTest::SetUp();
    engine::Input::Reset();
    engine::SceneManager::Instance().SetContentFolder(ContentFolder());
    ASSERT_TRUE(testing_support::FinishAssetWait(Halcyra::AssetManager::Dispose(), 0.02));
    ASSERT_TRUE(testing_support::LoadLocalManifestAndFileInfo(0.02));
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Engine::Instance().Reset();
    testing_support::ReleaseAllAssets(0.02);
    BrumelFramework::LuaObjectPool::Clear();
    luabind::SetFileSource(nullptr);
    FoundationTest::TearDown();
  }

  void StartGame() {
    engine::GameObject* object = engine::GameObject::Create("GameManager");
    object->AddComponent<Vesk::GameManager>();
    object->AddComponent<Vesk::ResourceManager>();
    object->AddComponent<Vesk::LuaManager>()->luaBundlePrefix = "lua";
    ASSERT_TRUE(testing_support::FramesUntil([this] { return Eval("done") == "true"; }, 0.02));
  }
  // An expression of the running game's Lua, as text; empty once the state is gone.
  std::string Eval(const std::string& expression) {
    Vesk::LuaManager* lua = Vesk::LuaManager::Singleton();
    return lua && lua->isOpen() ? testing_support::EvalToString(*lua->lua(), expression) : "";
  }
  void Run(const std::string& chunk) { Vesk::LuaManager::Singleton()->lua()->DoString(chunk); }
};

}  // namespace luabridge_testing
