// The grey camera effect over a built bundle: its material loaded once, "_Intensity" clamped, the pass
// through the material, and a missing material or an asset that is none.
#include "render/camera_gray.h"

#include <gtest/gtest.h>

#include "assets/asset_manager.h"
#include "assets/wait_load_asset.h"
#include "engine/assets/texture2d.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/frame_log.h"
#include "engine/render/render_pipeline.h"
#include "foundation/foundation_fixture.h"
#include "support/built_assets.h"
#include "support/built_content.h"

namespace {

using engine::FrameLog;
using Vesk::CameraGray;

// Writes the sources of a small bundle: a shader with an "_Intensity" property, a material that
// refers to it by bundle and asset name, and a picture that loads but is no material. The tests
// then reach these through the asset manager, as a camera component does by asset ID, and read the
// passes from the FrameLog.
class Content : public testing_support::BuiltContentEnvironment {
  void WriteSources() override {
    Source("bundles/Effects/Gray/gray.shader",
           R"({"name": "Hidden/Gray", "properties": {"_Intensity": "range"}})");
    // The stored 0.3 differs from every intensity the tests expect, so a matching value must have
    // come from the component.
    Source(
        "bundles/Effects/Gray/gray.mat",
        R"({"shader": {"$bundle": "effects/gray", "$asset": "gray.shader"}, "floats": {"_Intensity": 0.3}})");
    Source("bundles/Effects/Gray/picture.png", engine::Texture2D(2, 2).EncodeToPNG());
    Source("scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
  }
};

// googletest takes ownership of the environment, so nothing deletes it here; the variable exists
// to run the registration before main.
const auto* const kContent = ::testing::AddGlobalTestEnvironment(new Content);

class CameraGrayTest : public foundation_testing::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    engine::RenderPipeline::ResetState();
    // Assets and manifest are dropped and loaded afresh for each test. A failed assertion in SetUp
    // keeps the test body from running.
    ASSERT_TRUE(testing_support::FinishAssetWait(Halcyra::AssetManager::Dispose(), 0.02));
    ASSERT_TRUE(testing_support::LoadLocalManifestAndFileInfo(0.02));
  }
  void TearDown() override {
    // The engine is reset before the assets are released, so the objects that use a material go
    // before the material does.
    engine::Engine::Instance().Reset();
    testing_support::ReleaseAllAssets(0.02);
    FoundationTest::TearDown();
    engine::RenderPipeline::ResetState();
  }
  static CameraGray* GreyCamera(const std::string& asset) {
    engine::GameObject* object = engine::GameObject::Create("grey");
    // The object stays inactive until materialAssetID is set, so no start-up callback can run with
    // an unset ID.
    object->SetActive(false);
    object->AddComponent<engine::Camera>();
    auto* grey = object->AddComponent<CameraGray>();
    grey->materialAssetID = Halcyra::AssetID("effects/gray", asset);
    object->SetActive(true);
    return grey;
  }
};

TEST_F(CameraGrayTest, TheImagePassesThroughTheGreyMaterialWithTheClampedIntensity) {
  CameraGray* grey = GreyCamera("gray.mat");
  // The value is set before the material is first asked for here; 1.7 is clamped to 1, and the
  // material must already carry it.
  grey->SetIntensity(1.7f);
  EXPECT_EQ(grey->intensity, 1.0f);
  engine::Material* material = grey->material();
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->shader()->name(), "Hidden/Gray");
  EXPECT_EQ(material->GetFloat(CameraGray::kIntensityProperty), 1.0f);
  EXPECT_EQ(material->hideFlags(), engine::HideFlags::DontSave);
  grey->SetIntensity(-0.5f);
  EXPECT_EQ(grey->intensity, 0.0f);
  EXPECT_EQ(grey->material(), material) << "loaded once";

  Step();
  ASSERT_EQ(FrameLog::blits().size(), 1u);
  const FrameLog::Blit& blit = FrameLog::blits()[0];
  EXPECT_EQ(blit.material.get(), material);
  // The later -0.5, clamped to 0, is what the pass uses, so a change after loading still reaches
  // the material.
  EXPECT_EQ(blit.materialValues->GetFloat(CameraGray::kIntensityProperty), 0.0f);
  EXPECT_EQ(blit.target, nullptr) << "the last effect writes the camera's target, the screen";
  EXPECT_EQ(blit.source, FrameLog::renders()[0].target);
}

TEST_F(CameraGrayTest, WithoutAGreyMaterialTheImageIsCopiedUnchangedAfterOneError) {
  for (const char* asset : {"missing.mat", "picture.png"}) {
    // Clearing per asset makes the count of one error below hold for each of the two cases.
    console->Clear();
    CameraGray* grey = GreyCamera(asset);
    grey->SetIntensity(0.4f);
    EXPECT_EQ(grey->intensity, 0.4f) << asset;
    EXPECT_EQ(grey->material(), nullptr) << asset;
    Step();
    // After the material() call and two frames there is still one error, so a failed load is not
    // reported again each frame.
    Step();
    ASSERT_FALSE(FrameLog::blits().empty()) << asset;
    EXPECT_EQ(FrameLog::blits().back().material, nullptr) << asset << ": a plain copy";
    EXPECT_EQ(console->messages(engine::LogType::Error).size(), 1u) << asset;
    EXPECT_TRUE(console->Contains("CameraGray: the grey material effects/gray: ")) << asset;
    // A camera left over from the first asset would render along with the second and add its own
    // passes to the log.
    engine::Object::DestroyImmediate(grey->gameObject());
  }
}

}  // namespace
