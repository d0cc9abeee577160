// test-labels: threads
#include "client/shader_holder.h"
#include "client/shader_holder_lua.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>

#include "assets/asset_bundle_item.h"
#include "assets/asset_bundle_manager.h"
#include "assets/asset_manager.h"
#include "assets/wait_load_bundle_object.h"
#include "base/host_config.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "foundation/foundation_fixture.h"
#include "foundation/streaming_assets_packer.h"
#include "luabind/class_registry.h"
#include "luabind/lua_state.h"
#include "support/built_assets.h"
#include "support/built_content.h"

namespace {

namespace fs = std::filesystem;
using Halcyra::AssetManager;

// A package whose "shaders" bundle maps two names (one of them twice) to its assets.
class ShaderContent : public testing_support::BuiltContentEnvironment {
  // Both water assets carry the same shader name, so only the map's order decides between them. No
  // source exists for missing_asset, which exercises the fallback, and the extra "other" key shows
  // that unknown keys are accepted.
  void WriteSources() override {
    Source("bundles/Shaders/ShaderBundleMap.txt", R"({"data": [
        {"assetName": "water_a", "shaderName": "Custom/Water"},
        {"assetName": "water_b", "shaderName": "Custom/Water"},
        {"assetName": "missing_asset", "shaderName": "Custom/Gone"}], "other": 1})");
    Source("bundles/Shaders/water_a.shader", R"({"name": "Custom/Water"})");
    Source("bundles/Shaders/water_b.shader", R"({"name": "Custom/Water"})");
    Source("scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
  }
};

const auto* const kContent = ::testing::AddGlobalTestEnvironment(new ShaderContent);

class ShaderHolderTest : public foundation_testing::FoundationTest {
 protected:
  // The holder is a singleton that outlives the tests, so answers remembered by an earlier test
  // are dropped along with the asset manager's state.
  void SetUp() override {
    FoundationTest::SetUp();
    ASSERT_TRUE(Finish(AssetManager::Dispose()));
    holder().Clean();
  }
  void TearDown() override {
    // Remembered shaders are dropped before the assets behind them are released.
    holder().Clean();
    testing_support::ReleaseAllAssets(0.1);
    FoundationTest::TearDown();
  }
  static Vesk::ShaderHolder& holder() { return Vesk::ShaderHolder::Singleton(); }
  template <class Wait>
  static bool Finish(const std::shared_ptr<Wait>& wait) {
    return testing_support::FinishAssetWait(wait, 0.1);
  }
  void LoadManifest() {
    ASSERT_TRUE(testing_support::LoadLocalManifestAndFileInfo(0.1));
    ASSERT_TRUE(AssetManager::HasManifest());
  }
  // Gives -1 when the manager has no entry for the bundle, which keeps "not loaded" apart from a
  // count of zero.
  static int32_t ShaderBundleReferences() {
    auto item = AssetManager::BundleManager().FindItem("shaders");
    return item ? item->RefCount() : -1;
  }
};

// An engine shader and a bundle asset share the name Custom/Water. Before the manifest the
// engine's is returned; the same call afterwards gives the bundle's, so the early answer was not
// kept.
TEST_F(ShaderHolderTest, BeforeTheManifestAnswersFromTheEngineWithoutRemembering) {
  auto builtIn = engine::Shader::AddBuiltIn("Custom/Water");
  EXPECT_EQ(holder().Find("Custom/Water"), builtIn);
  LoadManifest();
  auto mapped = holder().Find("Custom/Water");
  ASSERT_NE(mapped, nullptr);
  EXPECT_NE(mapped, builtIn) << "the bundle's asset, now that the manifest is there";
  auto bundle = engine::AssetBundle::FindLoaded("shaders");
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(mapped, bundle->LoadAsset<engine::Shader>("water_a")) << "the first entry of a repeated name";
}

TEST_F(ShaderHolderTest, RemembersAnswersAndMissesUntilClean) {
  LoadManifest();
  EXPECT_EQ(holder().Find("Nobody/Knows"), nullptr);
  // Registering the shader after the failed lookup is what exposes the remembered miss: the engine
  // could now answer, but the holder still gives null.
  auto late = engine::Shader::AddBuiltIn("Nobody/Knows");
  EXPECT_EQ(holder().Find("Nobody/Knows"), nullptr) << "the remembered miss";
  auto gone = engine::Shader::AddBuiltIn("Custom/Gone");
  EXPECT_EQ(holder().Find("Custom/Gone"), gone) << "a mapped asset the bundle lacks falls back to the engine";
  // Three lookups have run, one of them falling back to the engine, yet the bundle was loaded
  // once.
  EXPECT_EQ(ShaderBundleReferences(), 1);

  holder().Clean();
  EXPECT_EQ(holder().Find("Nobody/Knows"), late);
  // The count rises from 1 to 2 because Clean makes the holder load the bundle again without
  // giving back its earlier reference.
  EXPECT_EQ(ShaderBundleReferences(), 2) << "the bundle is loaded again through the asset manager";
}

// Dispose closes the bundle while the holder still remembers it, and Clean is not called in
// between. The holder has to notice this by itself and load the bundle anew.
TEST_F(ShaderHolderTest, LoadsTheBundleAgainOnceTheAssetManagerHasClosedIt) {
  LoadManifest();
  ASSERT_NE(holder().Find("Custom/Water"), nullptr);
  ASSERT_TRUE(Finish(AssetManager::Dispose()));
  EXPECT_EQ(holder().Find("Nobody/Else"), nullptr) << "without a manifest: the engine's lookup";
  LoadManifest();
  auto gone = engine::Shader::AddBuiltIn("Custom/Gone");
  EXPECT_EQ(holder().Find("Custom/Gone"), gone);
  auto bundle = engine::AssetBundle::FindLoaded("shaders");
  ASSERT_NE(bundle, nullptr);
  // The count starts over at 1, since Dispose discarded the earlier entry.
  EXPECT_EQ(ShaderBundleReferences(), 1) << "loaded again through the asset manager";
  EXPECT_TRUE(console->messages(engine::LogType::Error).empty());
}

TEST_F(ShaderHolderTest, ScriptsFindShadersThroughTheSharedInstance) {
  LoadManifest();
  // The class is registered before the registry is published to the state, and the state is
  // started before the script runs.
  luabind::ClassRegistry registry;
  Vesk::RegisterShaderHolderClass(registry);
  luabind::LuaState state;
  state.Publish(registry);
  state.Start();
  state.DoString(R"(
    local holder = Vesk.ShaderHolder.Singleton()
    found = holder:Find("Custom/Water") ~= nil
    missing = holder:Find("Nobody/Else") == nil
    holder:Clean())");
  lua_getglobal(state.L(), "found");
  lua_getglobal(state.L(), "missing");
  // found was pushed first, so it lies at -2 below missing at -1.
  EXPECT_TRUE(lua_toboolean(state.L(), -2));
  EXPECT_TRUE(lua_toboolean(state.L(), -1));
  lua_pop(state.L(), 2);
  // Clean is the script's last statement and leaves the count alone; the two lookups before it
  // loaded the bundle once.
  EXPECT_EQ(ShaderBundleReferences(), 1) << "nothing loaded since Clean";
}

// A repeated shader name keeps all its entries in data, hence size 3, but the lookup gives the
// first, so S maps to a and not b.
TEST(BundleMapTest, ParsesTheMapAndRefusesMalformedOnes) {
  auto map = Vesk::BundleMap::Parse(R"({"data": [{"assetName": "a", "shaderName": "S"},
      {"assetName": "b", "shaderName": "S"}, {"assetName": "c", "shaderName": "T"}]})");
  EXPECT_EQ(map.data.size(), 3u);
  EXPECT_EQ(map.GetAssetName("S"), "a");
  EXPECT_EQ(map.GetAssetName("T"), "c");
  EXPECT_EQ(map.GetAssetName("U"), std::nullopt);
  // In order: empty text, a root that is not an object, data that is not an array, an asset name
  // that is not a string, and no data at all.
  for (const char* bad : {"", "[]", R"({"data": 3})", R"({"data": [{"assetName": 1, "shaderName": "S"}]})",
                          R"({"nodata": []})"}) {
    EXPECT_THROW(Vesk::BundleMap::Parse(bad), std::runtime_error) << bad;
  }
}

}  // namespace
