// test-labels: threads
// The game manager over content built by halcyra-bundle: "main" runs when the game scene starts,
// Restart and StopGame call their Lua functions, and teardown closes Lua before the manager objects go.
#include "client/game_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/asset_manager.h"
#include "assets/wait_load_bundle_object.h"
#include "client/app_const.h"
#include "client/game_boot.h"
#include "client/resource_manager.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/application.h"
#include "engine/core/behaviour.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/player_prefs.h"
#include "engine/core/screen.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/find_game_object.h"
#include "engine/scene/scene_manager.h"
#include "foundation/scheduler.h"
#include "luabind/class_registry.h"
#include "luabind/file_source.h"
#include "luabind/lua_error.h"
#include "luabridge/lua_manager.h"
#include "luabridge/lua_object_pool.h"
#include "net/network_manager.h"
#include "support/built_assets.h"
#include "support/built_content.h"
#include "world/scene_data_holder.h"
#include "world/scene_touch_delegate.h"

namespace {

std::vector<std::string>& Records() {
  static std::vector<std::string> records;
  return records;
}

// A manager object of the game scene that notes, when destroyed, what was still up.
class TeardownProbe : public engine::Behaviour {
  ENGINE_OBJECT(TeardownProbe, engine::Behaviour)

 protected:
  void OnDestroy() override {
    Vesk::LuaManager* lua = Vesk::LuaManager::Singleton();
    Records().push_back(gameObject()->name() + " destroyed, lua " +
                        (lua && lua->isOpen() ? "open" : "closed"));
  }
};

}  // namespace

ENGINE_DEFINE_TYPE(TeardownProbe, "Testing.TeardownProbe")

namespace Vesk {
namespace {

// "main" notes that it ran and keeps a value whose collection at the state's close is noted too.
class Content : public testing_support::BuiltContentEnvironment {
  void WriteSources() override {
    Source("bundles/Lua/main.lua.bytes", R"(
      Record.Add('main')
      function OnMainRestart() Record.Add('OnMainRestart') end
      function OnMainStop() Record.Add('OnMainStop') end
      closing = newproxy(true)
      getmetatable(closing).__gc = function()
        Record.Add('lua closing, game manager ' .. (Vesk.GameManager.IsExisted and 'exists' or 'gone'))
      end
    )");
    Source("scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": [{"name": "BootMarker"}]})");
  }
};

const Content* const kContent = static_cast<Content*>(::testing::AddGlobalTestEnvironment(new Content));

template <class Wait>
bool Finish(const std::shared_ptr<Wait>& wait) {
  return testing_support::FinishAssetWait(wait, 0.02);
}

class GameManagerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    luabind::ClassRegistry::Instance().StaticClass("Record").Function(
        "Add", [](std::string text) { Records().push_back(std::move(text)); });
  }
  void SetUp() override {
    Records().clear();
    engine::Engine::Instance().Reset();
    engine::Console::Instance().AddSink(capture);
    engine::SceneManager::Instance().SetContentFolder(kContent->OutputFolder());
    Halcyra::Scheduler::CreateSchedulerObject();
    ASSERT_TRUE(Finish(Halcyra::AssetManager::Dispose()));
    ASSERT_TRUE(testing_support::LoadLocalManifestAndFileInfo(0.02));
  }
  void TearDown() override {
    Finish(Halcyra::AssetManager::Dispose());
    engine::AssetBundle::UnloadAllAssetBundles(true);
    engine::Engine::Instance().Reset();
    BrumelFramework::LuaObjectPool::Clear();
    luabind::SetFileSource(nullptr);
    engine::Application::ClearQuitRequest();
    engine::Console::Instance().RemoveSink(capture);
  }

  // The game scene's manager object: the game manager, the resource, network and Lua managers, and the given
  // manager objects; "main" has run after the next frame.
  GameManager* StartGame(std::vector<engine::Ref<engine::GameObject>> managers = {}) {
    engine::GameObject* object = engine::GameObject::Create("GameManager");
    auto* game = object->AddComponent<GameManager>();
    object->AddComponent<ResourceManager>();
    object->AddComponent<NetworkManager>();
    auto* lua = object->AddComponent<LuaManager>();
    lua->luaBundlePrefix = "lua";
    game->managers = std::move(managers);
    engine::Engine::Instance().Step(0.02);
    return game;
  }
  void Run(const std::string& chunk) { LuaManager::Singleton()->lua()->DoString(chunk); }

  std::shared_ptr<engine::CaptureSink> capture = std::make_shared<engine::CaptureSink>();
};

TEST_F(GameManagerTest, StartingRunsMainAndKeepsTheScreenAwake) {
  GameManager* game = StartGame();
  EXPECT_EQ(Records(), (std::vector<std::string>{"main"}));
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
  EXPECT_EQ(GameManager::Singleton(), game);
  for (const auto& e : capture->entries()) ADD_FAILURE() << e.message;
  Run("Record.Add(tostring(Vesk.GameManager.Singleton() ~= nil))");
  EXPECT_EQ(Records().back(), "true");
}

TEST_F(GameManagerTest, SingletonManagersGiveTheirInstanceByFunctionAndTheirPresenceAsAFlag) {
  StartGame();
  Records().clear();
  Run(R"(
    for _, name in ipairs({'GameManager', 'LuaManager', 'DevHelper', 'GameObjectPool', 'NetworkManager'}) do
      Record.Add(name .. ' ' .. type(Vesk[name].Singleton) .. ' ' .. type(Vesk[name].IsExisted))
    end
    Record.Add(tostring(Vesk.LuaManager.Singleton() ~= nil and Vesk.LuaManager.IsExisted))
  )");
  EXPECT_EQ(Records(), (std::vector<std::string>{"GameManager function boolean", "LuaManager function boolean",
                                                 "DevHelper function boolean", "GameObjectPool function boolean",
                                                 "NetworkManager function boolean", "true"}));
}

TEST_F(GameManagerTest, RestartClosesLuaBeforeTheManagerObjectsThenBootLoads) {
  engine::GameObject* first = engine::GameObject::Create("first");
  first->AddComponent<TeardownProbe>();
  engine::GameObject* gone = engine::GameObject::Create("gone");
  engine::GameObject* second = engine::GameObject::Create("second");
  second->AddComponent<TeardownProbe>();
  // Manager objects survive scene loads, as singletons do.
  for (engine::GameObject* manager : {first, gone, second}) engine::Object::DontDestroyOnLoad(manager);
  GameManager* game =
      StartGame({engine::Ref<engine::GameObject>(first), engine::Ref<engine::GameObject>(gone),
                 engine::Ref<engine::GameObject>(second)});
  engine::Object::DestroyImmediate(gone);

  Run("Vesk.GameManager.Singleton():Restart()");
  EXPECT_EQ(GameManager::Singleton(), game) << "the object goes at the end of the frame";
  engine::Engine::Instance().Step(0.02);

  EXPECT_EQ(Records(),
            (std::vector<std::string>{"main", "OnMainRestart", "lua closing, game manager exists",
                                      "first destroyed, lua closed", "second destroyed, lua closed"}));
  EXPECT_FALSE(GameManager::IsExisted());
  EXPECT_FALSE(LuaManager::IsExisted());
  EXPECT_NE(engine::FindGameObject("BootMarker"), nullptr);
  EXPECT_TRUE(capture->messages(engine::LogType::Exception).empty());
}

TEST_F(GameManagerTest, StopAndRestartGoOnWithoutTheirLuaFunctions) {
  struct Case {
    const char* name;
    const char* prepare;
    std::vector<std::string> records;
  };
  const Case cases[] = {
      {"stop", "", {"main", "OnMainStop"}},
      {"stop without OnMainStop", "OnMainStop = nil", {"main"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Records().clear();
    engine::Application::ClearQuitRequest();
    StartGame();
    Run(c.prepare);
    Run("Vesk.GameManager.Singleton():StopGame()");
    EXPECT_EQ(Records(), c.records);
    EXPECT_TRUE(engine::Application::isQuitRequested());
    engine::Object::DestroyImmediate(GameManager::Singleton()->gameObject());
  }
  Records().clear();
  StartGame();
  Run("OnMainRestart = nil");
  GameManager::Singleton()->Restart();
  engine::Engine::Instance().Step(0.02);
  EXPECT_FALSE(GameManager::IsExisted());
  EXPECT_NE(engine::FindGameObject("BootMarker"), nullptr);
}

TEST_F(GameManagerTest, GivesSceneTouchItsFrame) {
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->set_tag("MainCamera");
  camera->transform()->set_position({3.0f, 10.0f, 5.0f});
  camera->transform()->set_eulerAngles({90.0f, 0.0f, 0.0f});
  camera->AddComponent<engine::Camera>();
  engine::GameObject::Create("SceneData")->AddComponent<SceneDataHolder>();
  engine::GameObject* ground = engine::GameObject::Create("Ground");
  ground->AddComponent<engine::BoxCollider>()->size = {100.0f, 1.0f, 100.0f};
  StartGame();
  Run(R"(
    Vesk.SceneTouchDelegate.RegisterLuaEvent(function() Record.Add('up') end, function() Record.Add('down') end, nil)
    Vesk.SceneTouchDelegate.Singleton().TouchLayerMask = 1
  )");
  engine::Input::SetMousePosition({960.0f, 540.0f, 0.0f});
  engine::Input::PressMouseButton(0);
  engine::Engine::Instance().Step(0.02);
  engine::Input::ReleaseMouseButton(0);
  engine::Engine::Instance().Step(0.02);
  Run("Vesk.SceneTouchDelegate.RegisterLuaEvent(nil, nil, nil)");
  engine::Input::Reset();
  EXPECT_EQ(Records(), (std::vector<std::string>{"main", "down", "up"}));
}

TEST_F(GameManagerTest, AGameManagerAfterBootKeepsTheStoredInterfaceSetting) {
  GameBoot::SetNewInterfaceActive(false);
  StartGame();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameBoot::kNewInterfaceActiveKey, -1), 0);
}

TEST_F(GameManagerTest, ScriptsReadTheApplicationConstants) {
  StartGame();
  Run(R"(
    local c = Vesk.AppConst
    Record.Add(table.concat({c.UpdateMode, c.LuaByteMode, c.LuaBundleMode, c.ResBundleMode, c.TimerInterval,
                             c.GameFrameRate, c.LuaTempDir, c.ExtName, c.AssetDataBasePath, c.WebUrl}, ' '))
    c.UserId = 'u7'; c.SocketPort = 9000; c.SocketAddress = '10.0.0.2'
    Record.Add(c.UserId .. ' ' .. c.SocketPort .. ' ' .. c.SocketAddress)
    Record.Add(tostring(pcall(function() c.ExtName = 'x' end)))
  )");
  EXPECT_EQ(Records(),
            (std::vector<std::string>{
                "main", "0 0 0 0 1 40 Lua/ .zorin3d Assets/Vesk/RunTimeRes/ http://localhost/UpdateTest/",
                "u7 9000 10.0.0.2", "false"}));
  EXPECT_EQ(AppConst::UserId, "u7");
  EXPECT_EQ(AppConst::SocketPort, 9000);
}

}  // namespace
}  // namespace Vesk
