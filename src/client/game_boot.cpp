/*
 * Shows the logo, then hands the rest of the boot to a coroutine on the scheduler. That routine
 * disposes the asset system, stores the interface setting, loads the local manifest and bundle
 * information, and finally loads the game scene in place of this one. A missing or undecodable
 * logo does not stop the boot.
 */
#include "client/game_boot.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "assets/asset_manager.h"
#include "assets/wait_load_level.h"
#include "engine/assets/texture2d.h"
#include "engine/core/console.h"
#include "engine/core/player_prefs.h"
#include "engine/scene/find_game_object.h"
#include "engine/scene/scene_manager.h"
#include "foundation/scheduler.h"
#include "foundation/streaming_assets.h"
#include "widgets/ui_texture.h"

namespace Vesk {

namespace {

void DescribeGameBoot(engine::TypeBuilder<GameBoot>& type) {
  type.Field("bundleName", &GameBoot::bundleName)
      .Field("sceneName", &GameBoot::sceneName)
      .Field("newInterfaceActive", &GameBoot::newInterfaceActive);
}

}  // namespace

ENGINE_DEFINE_TYPE(GameBoot, "Vesk.GameBoot", &DescribeGameBoot)

void GameBoot::SetNewInterfaceActive(bool b) {
  engine::PlayerPrefs::SetInt(kNewInterfaceActiveKey, b ? 1 : 0);
  // GameManager::Awake reads this flag: once it is set, the value stored here is not replaced by
  // that method's default of true.
  HasSetNewInterfaceFlag = true;
}

void GameBoot::Awake() { ShowLogo(); }

// The scheduler runs the routine instead of this component, which is destroyed when the game scene
// replaces the boot scene.
void GameBoot::Start() { Halcyra::Scheduler::RunCoroutine(bootGame()); }

void GameBoot::ShowLogo() {
  engine::GameObject* holder = engine::FindGameObject(kLogoObjectPath);
  widgets::UITexture* widget = holder ? holder->GetComponent<widgets::UITexture>() : nullptr;
  if (!widget) {
    engine::Debug::LogError(std::string("GameBoot: the boot scene has no texture widget at ") +
                                kLogoObjectPath + ", booting without the logo",
                            this);
    return;
  }
  auto texture = std::make_shared<engine::Texture2D>(2, 2);
  if (!Halcyra::StreamingAssets::Existed(kLogoAsset)) return;
  std::optional<std::vector<uint8_t>> bytes = Halcyra::StreamingAssets::ReadAllBytes(kLogoAsset);
  if (!bytes) return;
  // The view does not copy, so bytes must stay alive through the call.
  if (!texture->LoadImage(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))) {
    engine::Debug::LogError(
        std::string("GameBoot: ") + kLogoAsset + " is not a PNG image, booting without the logo", this);
    return;
  }
  // Assigned last, so the widget keeps its former texture on each early return above.
  widget->set_mainTexture(std::move(texture));
}

engine::Coroutine GameBoot::bootGame() {
  // Loading the game scene in single mode destroys this component, so the routine keeps copies.
  const std::string bundle = bundleName;
  const std::string scene = sceneName;
  const bool interfaceActive = newInterfaceActive;

  engine::SceneManager::Instance().set_backgroundLoadingPriority(engine::ThreadPriority::High);
  co_yield Halcyra::AssetManager::Dispose();
  // Must come before the level load, so that the flag is already set when the game scene's
  // GameManager wakes.
  SetNewInterfaceActive(interfaceActive);
  co_yield engine::WaitForEndOfFrame{};
  // The routine yields in both cases, so a missing manifest still gives one wait and the boot goes
  // on.
  if (auto manifest = Halcyra::AssetManager::LoadLocalManifest("AssetBundle"))
    co_yield manifest;
  else
    co_yield nullptr;
  Halcyra::AssetManager::LoadLocalBundleFileInfo();
  Halcyra::AssetManager::SetIgnoreHashCheck(true);
  std::shared_ptr<Halcyra::WaitLoadLevel> level =
      Halcyra::AssetManager::LoadLevel(bundle, scene, engine::LoadSceneMode::Single, true);
  // The local pointer keeps the request alive past the wait, so its error can be read afterwards.
  co_yield level;
  // An absent error and an empty one both count as success. The log call gets no context object,
  // since this component may be gone by now.
  if (level->Error() && !level->Error()->empty())
    engine::Debug::LogError("Load Game Level Error!=>" + *level->Error());
}

}  // namespace Vesk
