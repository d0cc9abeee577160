/*
 * Loads assets that are stored as JSON documents: data objects, animator controllers, object
 * templates and scenes. Each test fills a BundleWriter, writes the result to a temporary directory
 * and opens it as an AssetBundle, then loads by short name and type. References between assets are
 * objects with "$bundle" and "$asset" keys, resolved while the referring asset loads. A malformed
 * document gives a null asset and a console message, which the fixture's capture sink makes
 * visible to the test.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator_controller.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_writer.h"
#include "engine/assets/resources.h"
#include "engine/assets/scriptable_object.h"
#include "engine/assets/texture2d.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template_store.h"
#include "support/temp_dir.h"

namespace demo {

// A data asset the way system code defines one.
class LevelTable : public engine::ScriptableObject {
  ENGINE_OBJECT(LevelTable, engine::ScriptableObject)

 public:
  // The default differs from the 60 in the test document, so a field that was skipped on load
  // would be noticed.
  int32_t maxLevel = 1;
  std::string title;
  std::shared_ptr<engine::Texture2D> icon;
};

// Ties the class to the string that documents carry under "type", and each member to its key under
// "fields". Renaming a string here breaks existing documents even though the code still compiles.
ENGINE_DEFINE_TYPE(LevelTable, "Demo.LevelTable", [](engine::TypeBuilder<LevelTable>& type) {
  type.Field("maxLevel", &LevelTable::maxLevel).Field("title", &LevelTable::title).Field("icon", &LevelTable::icon);
})

}  // namespace demo

namespace {

using engine::AssetBundle;

class ObjectDocumentAssets : public ::testing::Test {
 protected:
  void SetUp() override { engine::Console::Instance().AddSink(console_); }
  // Bundles and the engine are process-wide, so they are emptied between tests. Bundles go first,
  // while the engine is still set up, and the sink is removed last so that messages from the first
  // two steps still reach it.
  void TearDown() override {
    AssetBundle::UnloadAllAssetBundles(true);
    engine::Engine::Instance().Reset();
    engine::Console::Instance().RemoveSink(console_);
  }

  // The file is named after the bundle, so "roles/hero" becomes a file inside a subdirectory of
  // the temporary one.
  std::shared_ptr<AssetBundle> Open(const engine::BundleWriter& writer) {
    return AssetBundle::LoadFromFile(dir_.Write(writer.description().name, writer.Build()));
  }

  // Outlives TearDown, so the bundle files still exist while the bundles are being unloaded.
  testing_support::TempDir dir_;
  std::shared_ptr<engine::CaptureSink> console_ = std::make_shared<engine::CaptureSink>();
};

TEST_F(ObjectDocumentAssets, ScriptableObjectsReadTheirRegisteredClassAndFields) {
  // Encoded to a real PNG below, because the icon is actually decoded when the table that refers
  // to it is loaded.
  engine::Texture2D icon(1, 1);
  engine::BundleWriter writer("config");
  writer.AddAsset("icon.png", "Texture2D", icon.EncodeToPNG());
  writer.AddAsset("levels.asset", "ScriptableObject", R"({"type": "Demo.LevelTable", "fields": {
      "maxLevel": 60, "title": "Levels", "icon": {"$bundle": "config", "$asset": "icon"}}})");
  writer.AddAsset("unknown.asset", "ScriptableObject", R"({"type": "Demo.Nothing"})");
  std::shared_ptr<AssetBundle> bundle = Open(writer);
  ASSERT_TRUE(bundle);

  auto table = bundle->LoadAsset<demo::LevelTable>("levels");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->maxLevel, 60);
  EXPECT_EQ(table->title, "Levels");
  // Compares pointers: the icon reached through the reference and the one loaded directly are a
  // single object, so loading an asset again returns the existing instance.
  EXPECT_EQ(table->icon, bundle->LoadAsset<engine::Texture2D>("icon"));
  EXPECT_EQ(bundle->LoadAsset<engine::ScriptableObject>("levels"), table) << "found as its base class too";
  // The type string has no registered class, so the load gives null and the console names the
  // type. The other assets in the bundle are unaffected.
  EXPECT_FALSE(bundle->LoadAsset("unknown"));
  EXPECT_TRUE(console_->Contains("\"Demo.Nothing\" is no registered ScriptableObject class"));
}

TEST_F(ObjectDocumentAssets, ControllersAndOverridesOfTheirClipsLoadFromBundles) {
  engine::BundleWriter writer("roles/hero");
  writer.AddAsset("hero.controller", "AnimatorController", R"({"format": "halcyra-animator-controller",
      "version": 1, "clips": [{"name": "idle", "length": 2}], "states": [{"name": "Idle", "clip": "idle"}]})");
  // The override names its base controller by full asset name, in the same bundle, and maps the
  // clip "idle" to a new clip called "swing". Loading it must give the very controller object that
  // was loaded directly.
  writer.AddAsset("sword.overridecontroller", "AnimatorOverrideController", R"({
      "format": "halcyra-animator-override-controller", "version": 1,
      "controller": {"$bundle": "roles/hero", "$asset": "hero.controller"}, "overrides": {"idle": {"name": "swing"}}})");
  // Well-formed JSON whose default state matches no declared state; such a controller is refused
  // as a whole instead of loading without a default.
  writer.AddAsset("broken.controller", "AnimatorController", R"({"format": "halcyra-animator-controller",
      "version": 1, "defaultState": "Nowhere"})");
  std::shared_ptr<AssetBundle> bundle = Open(writer);
  ASSERT_TRUE(bundle);

  auto hero = bundle->LoadAsset<engine::AnimatorController>("hero");
  ASSERT_TRUE(hero);
  auto sword = bundle->LoadAsset<engine::AnimatorOverrideController>("sword");
  ASSERT_TRUE(sword);
  EXPECT_EQ(sword->runtimeAnimatorController(), hero);
  EXPECT_EQ((*sword)["idle"]->name, "swing");
  EXPECT_EQ(bundle->LoadAsset<engine::RuntimeAnimatorController>("sword"), sword)
      << "found as its base class";
  EXPECT_FALSE(bundle->LoadAsset("broken"));
  EXPECT_TRUE(console_->Contains("defaultState: no state named \"Nowhere\""));
}

TEST_F(ObjectDocumentAssets, TemplatesLoadOutsideEveryScene) {
  engine::BundleWriter writer("ui/common");
  writer.AddAsset("button.prefab", "GameObject", R"({"format": "halcyra-template", "version": 1,
      "object": {"name": "Button", "children": [{"name": "Label"}]}})");
  // Has the right format and version but lacks "object", so there is nothing to build.
  writer.AddAsset("broken.prefab", "GameObject", R"({"format": "halcyra-template", "version": 1})");
  std::shared_ptr<AssetBundle> bundle = Open(writer);
  ASSERT_TRUE(bundle);

  // A Ref watches the object without keeping it alive. Holding the loaded pointer instead would
  // count as a use, and the unload below would not remove the template.
  engine::Ref<engine::GameObject> button = bundle->LoadAsset<engine::GameObject>("button").get();
  ASSERT_TRUE(button);
  EXPECT_EQ(button->name(), "Button");
  EXPECT_TRUE(engine::TemplateStore::Instance().IsTemplate(button.get()));
  EXPECT_FALSE(bundle->LoadAsset<engine::GameObject>("broken"));
  EXPECT_TRUE(console_->Contains("ui/common:broken.prefab"));

  // The check comes after both the unload and one engine step, by which time the template must be
  // gone and the Ref must read as false.
  engine::Resources::UnloadUnusedAssets();
  engine::Engine::Instance().Step(0.02);
  EXPECT_FALSE(button) << "a template nothing holds is unused";
  EXPECT_TRUE(bundle->LoadAsset<engine::GameObject>("button")) << "and loads afresh";
}

TEST_F(ObjectDocumentAssets, TheSceneManagerLoadsScenesOfOpenBundles) {
  engine::BundleWriter writer("levels/main");
  writer.AddScene("Main", R"({"format": "halcyra-scene", "version": 1, "objects": [{"name": "Hero"}]})");
  std::shared_ptr<AssetBundle> bundle = Open(writer);
  ASSERT_TRUE(bundle);
  // The scene is requested by name alone, without mentioning the bundle, so the manager has to
  // search the open bundles. Its contents are examined after a step has let the load complete.
  ASSERT_TRUE(engine::SceneManager::Instance().LoadScene("Main", engine::LoadSceneMode::Additive));
  engine::Engine::Instance().Step(0.02);
  engine::Scene* scene = engine::SceneManager::Instance().GetSceneByName("Main");
  ASSERT_TRUE(scene);
  ASSERT_EQ(scene->rootCount(), 1);
  EXPECT_EQ(scene->GetRootGameObjects()[0]->name(), "Hero");

  // The same request succeeded while the bundle was open, so closing it must also withdraw its
  // scenes from the manager's search.
  bundle->Unload(false);
  EXPECT_FALSE(engine::SceneManager::Instance().LoadScene("Main", engine::LoadSceneMode::Additive))
      << "a closed bundle serves no scenes";
}

}  // namespace
