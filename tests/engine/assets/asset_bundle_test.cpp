/*
 * Writes small bundles into a temporary directory and checks how they are opened, searched, read
 * and unloaded, both directly and through asynchronous requests that finish in an engine step.
 * Open bundles are registered by name for the whole process, so the fixture unloads them after
 * each test; otherwise a later test could not open a bundle of the same name. Failures show as
 * empty results plus console messages, which a capturing sink collects.
 */
#include "engine/assets/asset_bundle.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/bundle_writer.h"
#include "engine/assets/material.h"
#include "engine/assets/resources.h"
#include "engine/assets/shader.h"
#include "engine/assets/sprite.h"
#include "engine/assets/text_asset.h"
#include "engine/assets/texture2d.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "support/temp_dir.h"

namespace {

using engine::AssetBundle;
using engine::BundleWriter;

// Two pixels, red on the left and blue on the right, so a test can tell by colour that the image
// was decoded and which pixel it reads.
std::string TinyPng() {
  engine::Texture2D texture(2, 1);
  texture.SetPixel(0, 0, engine::Color::red);
  texture.SetPixel(1, 0, engine::Color::blue);
  return texture.EncodeToPNG();
}

class AssetBundleTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Console::Instance().AddSink(console_); }
  void TearDown() override {
    // Passing true also destroys the assets loaded from the bundles, so neither names nor objects
    // carry over. The sink is removed last and still hears what the unloading logs.
    AssetBundle::UnloadAllAssetBundles(true);
    engine::Console::Instance().RemoveSink(console_);
  }

  // Puts the given number of '#' bytes before the bundle, for opening at an offset, and returns
  // the path of the written file.
  std::filesystem::path WriteBundle(const std::string& file, const BundleWriter& writer, size_t leading = 0) {
    return dir_.Write(file, std::string(leading, '#') + writer.Build());
  }

  // The bundle's name is "ui/common" whatever the file is called, which lets a test write the same
  // bundle under two paths. Three of its assets share the short name "logo" but differ in type, so
  // a lookup by short name has to take the type into account.
  std::filesystem::path UiBundle(const std::string& file = "ui/common-h1") {
    BundleWriter writer("ui/common");
    writer.AddAsset("lua/main.lua.bytes", "TextAsset", "return 1");
    writer.AddAsset("textures/logo.png", "Texture2D", TinyPng());
    writer.AddAsset("logo.txt", "TextAsset", "not the texture");
    writer.AddAsset("logo.sprite", "Sprite",
                    R"({"texture": {"$bundle": "ui/common", "$asset": "textures/logo.png"}, "rect": [1, 0, 1, 1]})");
    writer.AddAsset("gray.shader", "Shader", R"({"name": "UI/Grayscale"})");
    // Refers to its shader by the shader's own name, and to its texture by bundle and short asset
    // name.
    writer.AddAsset("button.mat", "Material",
                    R"({"shader": "UI/Grayscale", "floats": {"_Intensity": 0.5}, "colors": {"_Color": [1, 0, 0, 1]},
                        "textures": {"_MainTex": {"$bundle": "ui/common", "$asset": "logo"}},
                        "keywords": ["GRAY_ON"]})");
    return WriteBundle(file, writer);
  }

  testing_support::TempDir dir_;
  // Shared with the console, which receives it as a sink in SetUp.
  std::shared_ptr<engine::CaptureSink> console_ = std::make_shared<engine::CaptureSink>();
};

TEST_F(AssetBundleTest, OpensListsAndLoadsByFullOrShortNameAndType) {
  std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(UiBundle());
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->name(), "ui/common");
  EXPECT_EQ(bundle->GetAllAssetNames(),
            (std::vector<std::string>{"lua/main.lua.bytes", "textures/logo.png", "logo.txt", "logo.sprite",
                                      "gray.shader", "button.mat"}));
  EXPECT_FALSE(bundle->isStreamedSceneAssetBundle());

  // The short name is found without regard to case, without the folder and without the last
  // extension: "lua/main.lua.bytes" answers to "MAIN.lua". The asset's own name keeps the stored
  // case.
  auto script = bundle->LoadAsset<engine::TextAsset>("MAIN.lua");
  ASSERT_TRUE(script);
  EXPECT_EQ(script->text(), "return 1");
  EXPECT_EQ(script->name(), "main.lua");
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("main.lua"), script) << "a loaded asset is loaded once";

  EXPECT_TRUE(bundle->LoadAsset<engine::Texture2D>("logo")) << "the first logo that is a texture";
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("logo")->text(), "not the texture");
  EXPECT_FALSE(bundle->LoadAsset<engine::TextAsset>("gray")) << "a shader is no text asset";
  EXPECT_FALSE(bundle->LoadAsset("missing"));
}

TEST_F(AssetBundleTest, DocumentAssetsResolveReferencesIntoOpenBundles) {
  std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(UiBundle());
  ASSERT_TRUE(bundle);
  // Loading the shader makes it known to Shader::Find under the name in its JSON, the same name
  // the material uses.
  auto shader = bundle->LoadAsset<engine::Shader>("gray");
  ASSERT_TRUE(shader);
  EXPECT_EQ(engine::Shader::Find("UI/Grayscale"), shader);

  auto material = bundle->LoadAsset<engine::Material>("button");
  ASSERT_TRUE(material);
  EXPECT_EQ(material->shader(), shader);
  EXPECT_FLOAT_EQ(material->GetFloat("_Intensity"), 0.5f);
  EXPECT_EQ(material->color(), engine::Color::red);
  EXPECT_TRUE(material->IsKeywordEnabled("GRAY_ON"));
  // The material asked for "logo" and this call gives the full name, yet both reach one texture
  // object, since a loaded asset is reused.
  EXPECT_EQ(material->mainTexture(), bundle->LoadAsset<engine::Texture2D>("textures/logo.png"));

  auto sprite = bundle->LoadAsset<engine::Sprite>("logo");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->texture(), material->mainTexture());
  EXPECT_EQ(sprite->texture()->GetPixel(1, 0), engine::Color::blue);
  EXPECT_FLOAT_EQ(sprite->rect().width, 1.0f);

  // Three kinds of failure in one bundle: a reference to a bundle that is not open, a value of the
  // wrong type, and nesting far too deep. The first leaves the material usable without its
  // texture; the other two give no asset.
  BundleWriter broken("ui/broken");
  broken.AddAsset("far.mat", "Material", R"({"textures": {"_MainTex": {"$bundle": "ui/absent", "$asset": "x"}}})");
  broken.AddAsset("bad.sprite", "Sprite", R"({"texture": 5})");
  const size_t deep = 100000;  // its dump in an error message would run out of stack
  broken.AddAsset("deep.mat", "Material", R"({"shader": )" + std::string(deep, '[') + std::string(deep, ']') + "}");
  std::shared_ptr<AssetBundle> other = AssetBundle::LoadFromFile(WriteBundle("broken", broken));
  ASSERT_TRUE(other);
  auto far = other->LoadAsset<engine::Material>("far");
  ASSERT_TRUE(far) << "an unresolved reference reads as none";
  EXPECT_FALSE(far->mainTexture());
  EXPECT_TRUE(console_->Contains("ui/absent:x (the bundle is not open)"));
  EXPECT_FALSE(other->LoadAsset<engine::Sprite>("bad"));
  EXPECT_TRUE(console_->Contains("Cannot load asset bad.sprite of bundle ui/broken"));
  EXPECT_FALSE(other->LoadAsset<engine::Material>("deep"));
  // The message names the bundle, the asset and a line, so the fault can be found without the
  // document being printed.
  EXPECT_TRUE(console_->Contains("Cannot load asset deep.mat of bundle ui/broken: ui/broken:deep.mat: line 1"));
}

TEST_F(AssetBundleTest, NotABundleOrASecondBundleOfTheSameNameGivesNone) {
  EXPECT_FALSE(AssetBundle::LoadFromFile(dir_ / "missing"));
  EXPECT_FALSE(AssetBundle::LoadFromFile(dir_.Write("garbage", "garbage bytes, no zip")));
  EXPECT_TRUE(console_->Contains("Unable to open archive file"));

  // Two files with different paths but one bundle name: the refusal goes by the name stored
  // inside, not by the path.
  std::shared_ptr<AssetBundle> first = AssetBundle::LoadFromFile(UiBundle("ui/common-h1"));
  ASSERT_TRUE(first);
  console_->Clear();
  EXPECT_FALSE(AssetBundle::LoadFromFile(UiBundle("ui/common-h2")));
  EXPECT_TRUE(console_->Contains("another AssetBundle with the same name 'ui/common' is already loaded"));
  // The loaded assets may stay; giving up the name is enough for the second file to open.
  first->Unload(false);
  EXPECT_TRUE(AssetBundle::LoadFromFile(UiBundle("ui/common-h2"))) << "the name is free again";
}

TEST_F(AssetBundleTest, OpensAtAnOffsetAndSurvivesItsFileBeingReplaced) {
  BundleWriter writer("packed");
  writer.AddAsset("data/cfg.bytes", "TextAsset", "version one");
  std::filesystem::path file = WriteBundle("packed", writer, 24);
  // The offset has to equal the number of bytes written before the bundle, 24 here.
  std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(file, 24);
  ASSERT_TRUE(bundle);

  BundleWriter newer("packed");
  newer.AddAsset("data/cfg.bytes", "TextAsset", "version two");
  std::filesystem::path next = WriteBundle("packed.temp", newer);
  // Puts the newer bundle under the same path while the old one is open. The open bundle must go
  // on serving the content it was opened with, even for an asset first loaded after the swap.
  std::filesystem::rename(next, file);
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("cfg")->text(), "version one");
  std::filesystem::remove(file);
  EXPECT_EQ(bundle->GetAllAssetNames().size(), 1u);
}

TEST_F(AssetBundleTest, UnloadKeepsOrDestroysTheLoadedAssets) {
  std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(UiBundle());
  // A Ref does not keep its asset alive; it turns empty once the asset is destroyed, which makes
  // it fit to observe what unloading does.
  engine::Ref<engine::TextAsset> kept = bundle->LoadAsset<engine::TextAsset>("main.lua").get();
  bundle->Unload(false);
  EXPECT_TRUE(bundle->destroyed());
  EXPECT_FALSE(AssetBundle::FindLoaded("ui/common"));
  ASSERT_TRUE(kept) << "assets stay alive without their bundle";
  EXPECT_EQ(kept->text(), "return 1");
  // A closed bundle answers with nothing, even for an asset that it loaded before and that is
  // still alive.
  EXPECT_FALSE(bundle->LoadAsset("main.lua"));

  std::shared_ptr<AssetBundle> again = AssetBundle::LoadFromFile(UiBundle());
  auto fresh = again->LoadAsset<engine::TextAsset>("main.lua");
  EXPECT_NE(fresh.get(), kept.get()) << "a reopened bundle loads its own copy";
  engine::Ref<engine::Texture2D> texture = again->LoadAsset<engine::Texture2D>("logo").get();
  again->Unload(true);
  EXPECT_FALSE(texture) << "unloading with the objects destroys what the bundle loaded";
  // The shared pointer still keeps the object's memory, so asking it is allowed, but the asset
  // itself counts as destroyed.
  EXPECT_TRUE(fresh->destroyed()) << "even while someone still holds it";
}

TEST_F(AssetBundleTest, SceneBundlesListAndServeTheirScenes) {
  BundleWriter writer("levels/main");
  writer.AddScene("Main", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
  std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(WriteBundle("levels/main", writer));
  ASSERT_TRUE(bundle);
  EXPECT_TRUE(bundle->isStreamedSceneAssetBundle());
  EXPECT_EQ(bundle->GetAllScenePaths(), std::vector<std::string>{"Main"});
  // Scene names are matched without regard to case, like asset names; a name the bundle lacks
  // gives nothing.
  ASSERT_TRUE(bundle->ReadScene("main"));
  EXPECT_NE(bundle->ReadScene("Main")->find("halcyra-scene"), std::string::npos);
  EXPECT_FALSE(bundle->ReadScene("Other"));
}

TEST_F(AssetBundleTest, AsyncOpensAndLoadsCompleteOnALaterFrame) {
  std::filesystem::path file = UiBundle();
  auto open = AssetBundle::LoadFromFileAsync(file);
  // Both requests are made before either has run, so the clash of names comes up when they are
  // carried out in the next step. The first request wins.
  auto refused = AssetBundle::LoadFromFileAsync(file);
  EXPECT_FALSE(open->isDone());
  EXPECT_FALSE(AssetBundle::FindLoaded("ui/common")) << "nothing is opened inside the call";
  engine::Engine::Instance().Step(0.02);
  ASSERT_TRUE(open->isDone());
  ASSERT_TRUE(open->assetBundle());
  ASSERT_TRUE(refused->isDone());
  EXPECT_FALSE(refused->assetBundle()) << "the second open of the same name is refused";

  auto load = open->assetBundle()->LoadAssetAsync("main.lua", engine::TextAsset::StaticType());
  bool completed = false;
  // The handler runs in the engine step that finishes the load, not when it is added.
  load->AddCompletedHandler([&](engine::AsyncOperation&) { completed = true; });
  EXPECT_FALSE(completed);
  engine::Engine::Instance().Step(0.02);
  EXPECT_TRUE(completed);
  ASSERT_TRUE(load->asset());
  EXPECT_EQ(std::dynamic_pointer_cast<engine::TextAsset>(load->asset())->text(), "return 1");

  // A request that fails still completes, with an empty result, so code waiting for it does not
  // hang. A file that is no bundle behaves the same way.
  auto missing = open->assetBundle()->LoadAssetAsync("nothing");
  engine::Engine::Instance().Step(0.02);
  EXPECT_TRUE(missing->isDone());
  EXPECT_FALSE(missing->asset());
  auto garbage = AssetBundle::LoadFromFileAsync(dir_.Write("garbage", "xx"));
  engine::Engine::Instance().Step(0.02);
  EXPECT_TRUE(garbage->isDone());
  EXPECT_FALSE(garbage->assetBundle());
}

TEST_F(AssetBundleTest, UnloadUnusedAssetsFreesWhatNothingHolds) {
  std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(UiBundle());
  auto material = bundle->LoadAsset<engine::Material>("button");
  // Both assets are watched through Refs, which do not hold them; what keeps the texture is the
  // material in the shared pointer above.
  engine::Ref<engine::Texture> texture = material->mainTexture().get();
  engine::Ref<engine::TextAsset> script = bundle->LoadAsset<engine::TextAsset>("main.lua").get();
  ASSERT_TRUE(texture && script);

  // The sweep is done in the next step, not inside the call. The bundle stays open all along, so
  // being loaded from an open bundle does not keep an asset alive.
  auto sweep = engine::Resources::UnloadUnusedAssets();
  EXPECT_FALSE(sweep->isDone());
  engine::Engine::Instance().Step(0.02);
  ASSERT_TRUE(sweep->isDone());
  EXPECT_FALSE(script) << "held only by a Ref";
  EXPECT_TRUE(texture) << "held by the material that is held";

  // With the material no longer held, nothing leads to the texture, so the next sweep takes both.
  material.reset();
  engine::Resources::UnloadUnusedAssets();
  engine::Engine::Instance().Step(0.02);
  EXPECT_FALSE(texture) << "freed once its material went";
  EXPECT_TRUE(bundle->LoadAsset<engine::TextAsset>("main.lua")) << "the bundle loads it afresh";

  auto text = bundle->LoadAsset<engine::TextAsset>("main.lua");
  // Destroys one named asset at once, without a sweep and although the test still holds it.
  engine::Resources::UnloadAsset(text.get());
  EXPECT_TRUE(text->destroyed());
  // A bundle is not an individual asset, so the call is refused with a message and the bundle
  // stays open.
  engine::Resources::UnloadAsset(bundle.get());
  EXPECT_TRUE(console_->Contains("UnloadAsset may only be used on individual assets"));
  EXPECT_TRUE(bundle->isOpen());
}

}  // namespace
