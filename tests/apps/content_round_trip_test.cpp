/*
 * Builds a small content folder with the bundle tool and reads the result back inside the test
 * process, so that writer and reader are checked against each other. The fixture writes the
 * sources, runs the tool, opens the two finished bundles and connects them to the scene manager
 * through a resolver for assets and a source for scene texts. One test then goes from the built-in
 * scene to the bundled one, the other instantiates a template. The scene manager is a singleton
 * shared by the tests, so it is reset before and after each of them.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/bundle_archive.h"
#include "engine/core/engine.h"
#include "engine/core/engine_fixture.h"
#include "engine/scene/content_json.h"
#include "engine/scene/find_game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/probe_types.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template_store.h"
#include "support/temp_dir.h"

namespace {
namespace fs = std::filesystem;
using engine::FindGameObject;
using engine::GameObject;
using scene_testing::Probe;
using scene_testing::TestAsset;

// The result of std::system is a platform-dependent status, not a plain exit code, so compare it
// only with 0. The tool's output is discarded.
int RunTool(const std::string& arguments) {
  std::string command = std::string(HALCYRA_BUNDLE_TOOL) + " " + arguments + " >/dev/null 2>&1";
  return std::system(command.c_str());
}

// Sources with a built-in Boot scene, a bundle scene and a template that refer to each other's assets.
void WriteSources(const testing_support::TempDir& dir) {
  // Object 1 points at object 2, which comes later in the file, so the reference can be bound only
  // once both exist. The asset is named "logo" here and "logo.txt" in the template below, which
  // covers lookup with and without the extension.
  dir.Write("src/scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": [
    {"id": 1, "name": "Boot", "components": [{"type": "Testing.Probe", "fields": {
      "label": "scenes/game", "target": {"$object": 2}, "asset": {"$bundle": "ui/common", "$asset": "logo"}}}]},
    {"id": 2, "name": "UI Root", "children": [{"name": "Camera", "children": [{"name": "Texture"}]}]}]})");
  dir.Write("src/bundles/Scenes/Game/Game.scene", R"({"format": "halcyra-scene", "version": 1, "objects": [
    {"name": "GameManager", "components": [{"type": "Testing.Probe", "fields": {"count": 40}}]}]})");
  dir.Write("src/bundles/UI/Common/logo.txt", "logo");
  // Ids count per file: 2 is the Label here but the UI Root in Boot.scene.
  dir.Write("src/bundles/UI/Common/Button.prefab", R"({"format": "halcyra-template", "version": 1, "object":
    {"id": 1, "name": "Button", "components": [{"type": "Testing.Probe", "fields": {
      "target": {"$object": 2}, "asset": {"$bundle": "ui/common", "$asset": "logo.txt"}}}],
     "children": [{"id": 2, "name": "Label"}]}})");
}

// Built files carry a suffix after the bundle name. For "ui/common" this searches the folder ui
// for a name starting with "common-", and the result is an empty path if there is none.
fs::path BundleFile(const fs::path& out, const std::string& name) {
  fs::path base = out / "StreamingAssets/AssetBundle" / name;
  for (const auto& entry : fs::directory_iterator(base.parent_path())) {
    if (entry.path().filename().string().rfind(base.filename().string() + "-", 0) == 0) return entry.path();
  }
  return {};
}

class ContentRoundTrip : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneManager::Instance().Reset();
    WriteSources(dir);
    // A failed ASSERT leaves SetUp at once; gtest then skips the test body but still calls
    // TearDown.
    ASSERT_EQ(RunTool("build '" + (dir / "src").string() + "' '" + (dir / "out").string() + "'"), 0);
    std::string error;
    game = engine::BundleArchive::OpenFile(BundleFile(dir / "out", "scenes/game"), 0, &error);
    common = engine::BundleArchive::OpenFile(BundleFile(dir / "out", "ui/common"), 0, &error);
    ASSERT_TRUE(game && common) << error;
    engine::SceneManager& scenes = engine::SceneManager::Instance();
    scenes.SetContentFolder(dir / "out");
    scenes.SetAssetResolver(
        [this](const std::string& bundle, const std::string& asset, const engine::TypeInfo&) {
          // Whatever asset is found in ui/common, the answer is the one logo object, and a failed
          // lookup gives null. Comparing with logo.get() therefore proves that the name was found
          // in the built bundle.
          return bundle == "ui/common" && common->FindAsset(asset, [](std::string_view) { return true; })
                     ? logo.get()
                     : nullptr;
        });
    scenes.SetBundleSceneSource([this](const std::string& name) -> std::optional<engine::SceneText> {
      const engine::BundleSceneEntry* scene = game->FindScene(name);
      if (!scene) return std::nullopt;
      std::string error;
      return engine::SceneText{"scenes/game:" + name, *game->ReadEntry(scene->payload, &error)};
    });
  }
  void TearDown() override {
    // The callbacks set in SetUp capture this fixture, so the reset comes while its archives and
    // logo still exist.
    engine::SceneManager::Instance().Reset();
    EngineTest::TearDown();
  }

  // Declared first and so destroyed last, after the archives that were opened from files inside
  // it.
  testing_support::TempDir dir;
  std::unique_ptr<engine::BundleArchive> game;
  std::unique_ptr<engine::BundleArchive> common;
  std::shared_ptr<TestAsset> logo = std::make_shared<TestAsset>();
};

TEST_F(ContentRoundTrip, BootsTheBuiltInSceneThenLoadsTheBundleScene) {
  ASSERT_TRUE(engine::SceneManager::Instance().LoadFirstScene());
  Step();
  GameObject* boot = FindGameObject("Boot");
  ASSERT_NE(boot, nullptr);
  Probe* probe = boot->GetComponent<Probe>();
  EXPECT_EQ(probe->label, "scenes/game");
  EXPECT_EQ(probe->target.get(), FindGameObject("UI Root"));
  EXPECT_EQ(probe->asset.get(), logo.get());
  EXPECT_NE(FindGameObject("UI Root/Camera/Texture"), nullptr);

  auto load = engine::SceneManager::Instance().LoadSceneAsync("Game", engine::LoadSceneMode::Single);
  ASSERT_NE(load, nullptr);
  Step();
  EXPECT_TRUE(load->isDone());
  // Single mode replaces the loaded scene, so Boot must be gone once the load is done.
  EXPECT_EQ(FindGameObject("Boot"), nullptr);
  ASSERT_NE(FindGameObject("GameManager"), nullptr);
  EXPECT_EQ(FindGameObject("GameManager")->GetComponent<Probe>()->count, 40);
  EXPECT_TRUE(capture->messages(engine::LogType::Error).empty());
}

TEST_F(ContentRoundTrip, TemplatesFromABundleInstantiateWithTheirReferences) {
  // Finds Button.prefab by its lower-case name without extension; the predicate accepts just
  // entries of type GameObject.
  const engine::BundleAssetEntry* entry =
      common->FindAsset("button", [](std::string_view type) { return type == "GameObject"; });
  ASSERT_NE(entry, nullptr);
  std::string error;
  GameObject* button = engine::TemplateStore::Instance().Load(
      engine::ParseContentJson(*common->ReadEntry(entry->payload, &error), entry->name), entry->name,
      engine::SceneManager::Instance().assetResolver());
  GameObject* copy = engine::Instantiate(button);
  Probe* probe = copy->GetComponent<Probe>();
  // A reference inside the template must lead to the copy's own Label, not to the template's,
  // while the asset outside it is shared.
  EXPECT_EQ(probe->target.get(), copy->transform()->Find("Label")->gameObject());
  EXPECT_EQ(probe->asset.get(), logo.get());
}

}  // namespace
