// test-labels: threads
// The boot component over content built by halcyra-bundle: the logo, the boot routine's steps up to
// the game scene, and a game scene that does not load.
#include "client/game_boot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/asset_manager.h"
#include "assets/cache_test_support.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/texture2d.h"
#include "engine/core/behaviour.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/player_prefs.h"
#include "engine/scene/find_game_object.h"
#include "engine/scene/scene_manager.h"
#include "foundation/scheduler.h"
#include "support/built_content.h"
#include "widgets/ui_texture.h"

namespace {

// What the boot routine had done when the game scene woke.
struct BootState {
  bool woke = false;
  bool manifest = false;
  bool ignoreHashCheck = false;
  int newInterfaceActive = -1;
  engine::ThreadPriority priority = engine::ThreadPriority::Low;
};

BootState& Seen() {
  static BootState seen;
  return seen;
}

class BootProbe : public engine::Behaviour {
  ENGINE_OBJECT(BootProbe, engine::Behaviour)

 protected:
  void Awake() override {
    Seen() = {true, Halcyra::AssetManager::HasManifest(), Halcyra::AssetManager::IgnoreHashCheck(),
              engine::PlayerPrefs::GetInt(Vesk::GameBoot::kNewInterfaceActiveKey, -1),
              engine::SceneManager::Instance().backgroundLoadingPriority()};
  }
};

}  // namespace

ENGINE_DEFINE_TYPE(BootProbe, "Testing.BootProbe")

namespace Vesk {
namespace {

// A 3 x 2 logo, and a game scene whose probe notes the boot state.
class Content : public testing_support::BuiltContentEnvironment {
  void WriteSources() override {
    Source("streaming/HalcyraDeploy/agent/logo.png", engine::Texture2D(3, 2).EncodeToPNG());
    Source("bundles/Scenes/Game/Game.scene", R"({"format": "halcyra-scene", "version": 1,
        "objects": [{"name": "GameProbe", "components": [{"type": "Testing.BootProbe"}]}]})");
  }
};

const auto* const kContent = ::testing::AddGlobalTestEnvironment(new Content);

class GameBootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Console::Instance().AddSink(capture);
    Fresh();
  }
  void TearDown() override {
    engine::AssetBundle::UnloadAllAssetBundles(true);
    engine::Engine::Instance().Reset();
    engine::Console::Instance().RemoveSink(capture);
  }
  // A reset engine with the scheduler object, no stored settings and no bundles open.
  void Fresh() {
    Seen() = {};
    capture->Clear();
    engine::AssetBundle::UnloadAllAssetBundles(true);
    engine::Engine::Instance().Reset();
    engine::PlayerPrefs::DeleteAll();
    Halcyra::AssetManager::SetIgnoreHashCheck(false);
    Halcyra::Scheduler::CreateSchedulerObject();
  }

  // The boot scene as content would give it: the logo widget (when asked) and the boot component.
  GameBoot* MakeBootScene(const std::string& sceneName, bool newInterfaceActive, bool withLogoWidget = true) {
    if (withLogoWidget) {
      engine::GameObject* root = engine::GameObject::Create("UI Root");
      engine::GameObject* camera = engine::GameObject::Create("Camera");
      camera->transform()->SetParent(root->transform());
      engine::GameObject* texture = engine::GameObject::Create("Texture");
      texture->transform()->SetParent(camera->transform());
      widget = texture->AddComponent<widgets::UITexture>();
    }
    auto* boot = engine::GameObject::Create("Boot")->AddComponent<GameBoot>();
    boot->bundleName = "scenes/game";
    boot->sceneName = sceneName;
    boot->newInterfaceActive = newInterfaceActive;
    return boot;
  }
  // Steps frames until the game scene woke or an error was logged; bundles load on worker threads.
  bool RunUntilGameSceneOrError() {
    cache_test::WaitUntil([&] {
      engine::Engine::Instance().Step(0.02);
      return Seen().woke || !capture->messages(engine::LogType::Error).empty();
    });
    return Seen().woke;
  }
  std::shared_ptr<engine::CaptureSink> capture = std::make_shared<engine::CaptureSink>();
  widgets::UITexture* widget = nullptr;
};

TEST_F(GameBootTest, BootShowsTheLogoResetsTheAssetsAndLoadsTheGameScene) {
  for (bool newInterfaceActive : {true, false}) {
    SCOPED_TRACE(newInterfaceActive);
    Fresh();
    MakeBootScene("Game", newInterfaceActive);
    ASSERT_NE(widget->mainTexture(), nullptr);
    EXPECT_EQ(widget->mainTexture()->width(), 3);
    EXPECT_EQ(widget->mainTexture()->height(), 2);

    ASSERT_TRUE(RunUntilGameSceneOrError());
    EXPECT_TRUE(Seen().manifest);
    EXPECT_TRUE(Seen().ignoreHashCheck);
    EXPECT_EQ(Seen().newInterfaceActive, newInterfaceActive ? 1 : 0);
    EXPECT_EQ(Seen().priority, engine::ThreadPriority::High);
    EXPECT_TRUE(GameBoot::HasSetNewInterfaceFlag);
    EXPECT_EQ(engine::FindGameObject("Boot"), nullptr) << "the game scene replaces the boot scene";
    EXPECT_TRUE(capture->messages(engine::LogType::Error).empty());
  }
}

TEST_F(GameBootTest, AnUnknownGameSceneOrBundleLogsOnceAndTheBootSceneStays) {
  struct Case {
    const char* bundleName;
    const char* sceneName;
    const char* error;
  };
  const Case cases[] = {
      {"scenes/game", "Nowhere", "Load scene \"Nowhere\" of \"scenes/game\" failed."},
      {"scenes/none", "Game", "Load Level scenes/none:Game failed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bundleName);
    Fresh();
    MakeBootScene(c.sceneName, true)->bundleName = c.bundleName;
    RunUntilGameSceneOrError();
    for (int i = 0; i < 20; ++i) engine::Engine::Instance().Step(0.02);
    const std::string prefix = "Load Game Level Error!=>";
    std::vector<std::string> lines;
    for (const std::string& error : capture->messages(engine::LogType::Error)) {
      if (error.rfind(prefix, 0) == 0) lines.push_back(error);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{prefix + c.error}));
    EXPECT_NE(engine::FindGameObject("Boot"), nullptr);
    EXPECT_NE(widget->mainTexture(), nullptr);
  }
}

TEST_F(GameBootTest, ABootSceneWithoutTheLogoWidgetBootsOnWithAnError) {
  MakeBootScene("Game", true, false);
  EXPECT_EQ(capture->messages(engine::LogType::Error),
            (std::vector<std::string>{"GameBoot: the boot scene has no texture widget at UI "
                                      "Root/Camera/Texture, booting without the logo"}));
  capture->Clear();
  EXPECT_TRUE(RunUntilGameSceneOrError());
}

}  // namespace
}  // namespace Vesk
