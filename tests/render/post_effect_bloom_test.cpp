// The bloom image effect read through the frame's blit log: its passes and parameters, the
// temporaries it takes, and how it switches itself off where it cannot run.
#include "render/post_effect_bloom.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/host_config.h"
#include "engine/assets/shader.h"
#include "engine/render/frame_log.h"
#include "engine/render/render_fixture.h"

namespace {

using engine::FrameLog;
using engine::Vector4;
using Vitrel::PostEffectBloom;

// Drives the bloom effect through whole frames on a main camera with one rendered object in the
// scene, then judges it by what the frame log recorded. The fixture makes the shader first and
// holds on to it, and AddBloom then puts the component on the camera. After Step, BloomPasses
// picks out the effect's own blits and PassNumbers reduces them to a list of pass indices. Config
// overrides go through the shared HostConfig::Current(), so TearDown clears them.
class PostEffectBloomTest : public engine_testing::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    shader = std::make_shared<engine::Shader>(PostEffectBloom::kShaderName);
    camera = MakeCamera("Main Camera");
    camera->gameObject()->set_tag("MainCamera");
    MakeRendered("statue", {MakeMaterial("stone")});
  }
  void TearDown() override {
    base::HostConfig::Current().Clear();
    RenderTest::TearDown();
  }
  PostEffectBloom* AddBloom() { return camera->gameObject()->AddComponent<PostEffectBloom>(); }

  struct Pass {
    int pass;
    Vector4 parameter;
  };
  // The bloom's blits of the frame, with the "_Parameter" each one saw.
  static std::vector<Pass> BloomPasses(const PostEffectBloom& bloom) {
    std::vector<Pass> passes;
    for (const FrameLog::Blit& blit : FrameLog::blits()) {
      // One material serves all the passes while its "_Parameter" changes from blit to blit, so
      // the value is read from the values logged with the blit; the material itself would show
      // only the last one set.
      if (blit.material.get() == bloom.Material().get())
        passes.push_back({blit.pass, blit.materialValues->GetVector(PostEffectBloom::kParameter)});
    }
    return passes;
  }
  static std::vector<int> PassNumbers(const std::vector<Pass>& passes) {
    std::vector<int> numbers;
    for (const Pass& pass : passes) numbers.push_back(pass.pass);
    return numbers;
  }

  std::shared_ptr<engine::Shader> shader;
  engine::Camera* camera = nullptr;
};

TEST_F(PostEffectBloomTest, TheDefaultsDownSampleWithPassTwoAndBlurOnceWithPassesFourAndFive) {
  PostEffectBloom* bloom = AddBloom();
  EXPECT_EQ(bloom->shader, shader) << "found by name";
  Step();
  ASSERT_NE(bloom->Material(), nullptr);
  EXPECT_EQ(bloom->Material()->hideFlags(), engine::HideFlags::DontSave);
  const std::vector<Pass> passes = BloomPasses(*bloom);
  ASSERT_EQ(PassNumbers(passes), (std::vector<int>{2, 4, 5, 0}));
  // The vector holds threshhold, intensity, blur offset and 0, as the settings test below shows
  // with 0.5 and 2. Here only the offset moves: 0 for the down-sample, 1 for both blur passes.
  EXPECT_EQ(passes[0].parameter, Vector4(0.25f, 0, 0, 0));
  EXPECT_EQ(passes[1].parameter, Vector4(0.25f, 0, 1, 0));
  EXPECT_EQ(passes[2].parameter, Vector4(0.25f, 0, 1, 0));

  std::set<engine::RenderTexture*> intermediates;
  for (const FrameLog::Blit& blit : FrameLog::blits()) {
    // Pass 0 is the composite, whose target is null because it writes the screen, so it must be
    // skipped before the target is dereferenced.
    if (blit.pass == 0 || blit.material.get() != bloom->Material().get()) continue;
    intermediates.insert(blit.target.get());
    // A 1920 by 1080 screen divided by the default multiple of 4.
    EXPECT_EQ(blit.target->width(), 480);
    EXPECT_EQ(blit.target->height(), 270);
    EXPECT_EQ(blit.target->filterMode(), engine::FilterMode::Bilinear);
  }
  // Passes 2, 4 and 5 are three blits into temporaries, so a set of two means that one texture was
  // written twice.
  EXPECT_EQ(intermediates.size(), 2u) << "two temporaries at most, the pool reusing released ones";
  const FrameLog::Blit& composite = FrameLog::blits().back();
  EXPECT_EQ(composite.target, nullptr) << "the composite writes the screen";
  // The composite samples the target of the blit just before it, the second blur pass. The ASSERT
  // on the four passes above guarantees that this index exists.
  EXPECT_EQ(composite.materialValues->GetTexture(PostEffectBloom::kBloom).get(),
            FrameLog::blits()[FrameLog::blits().size() - 2].target.get());
  EXPECT_EQ(engine::RenderTexture::temporaryCount(), 0) << "every temporary went back";
}

TEST_F(PostEffectBloomTest, PassesAndOffsetsFollowTheSettings) {
  struct Case {
    const char* what;
    PostEffectBloom::DownSampleQuality downSample;
    PostEffectBloom::BlurQuality blur;
    int iterations;
    float spread;
    int multiple;
    std::vector<int> passes;
    // One entry per blit, composite included. Each blur iteration adds the spread: 0.5 over two
    // iterations gives 0.5, 0.5, 1, 1, and the composite still carries the last 1.
    std::vector<float> offsets;
    int reducedWidth;
  };
  // Low, Middle and High down-sample with passes 1, 2 and 3; blur uses 4 and 5 for Low, 6 and 7
  // for High. Numbers outside the enums fall back to the Low passes. Widths are 1920 over the
  // multiple, so 2 gives 960.
  const Case cases[] = {
      {"no iterations",
       PostEffectBloom::DownSampleQuality::Middle,
       PostEffectBloom::BlurQuality::Low,
       0,
       1,
       4,
       {2, 0},
       {0, 0},
       480},
      {"low and high, twice",
       PostEffectBloom::DownSampleQuality::Low,
       PostEffectBloom::BlurQuality::High,
       2,
       0.5f,
       2,
       {1, 6, 7, 6, 7, 0},
       {0, 0.5f, 0.5f, 1, 1, 1},
       960},
      {"high quality, a multiple below 1 counts as 1",
       PostEffectBloom::DownSampleQuality::High,
       PostEffectBloom::BlurQuality::Low,
       1,
       2,
       0,
       {3, 4, 5, 0},
       {0, 2, 2, 2},
       1920},
      {"an unknown quality number",
       static_cast<PostEffectBloom::DownSampleQuality>(7),
       static_cast<PostEffectBloom::BlurQuality>(9),
       1,
       1,
       4,
       {1, 4, 5, 0},
       {0, 1, 1, 1},
       480},
  };
  PostEffectBloom* bloom = AddBloom();
  for (const Case& c : cases) {
    bloom->downSampleQuality = c.downSample;
    bloom->blurQuality = c.blur;
    bloom->blurIterations = c.iterations;
    bloom->blurSpread = c.spread;
    bloom->downSampleMultiple = c.multiple;
    bloom->threshhold = 0.5f;
    bloom->intensity = 2;
    Step();
    const std::vector<Pass> passes = BloomPasses(*bloom);
    EXPECT_EQ(PassNumbers(passes), c.passes) << c.what;
    // A wrong number of passes is reported without stopping the test, so the loop is bounded by
    // both lists.
    for (std::size_t i = 0; i < passes.size() && i < c.offsets.size(); ++i) {
      EXPECT_EQ(passes[i].parameter, Vector4(0.5f, 2, c.offsets[i], 0)) << c.what << ", blit " << i;
    }
    EXPECT_EQ(FrameLog::blits().front().target->width(), c.reducedWidth) << c.what;
  }

  // The size now comes from the camera's target: 3 / 4 is 0 in whole numbers, which has to be
  // raised to 1.
  camera->set_targetTexture(std::make_shared<engine::RenderTexture>(3, 3, 0));
  bloom->downSampleMultiple = 4;
  Step();
  EXPECT_EQ(FrameLog::blits().front().target->width(), 1) << "a reduced size is at least 1";
}

TEST_F(PostEffectBloomTest, WhereItCannotRunItSwitchesItselfOffAndTheImageStaysAsItIs) {
  struct Case {
    const char* what;
    const char* key;
    nlohmann::json value;
    std::string message;
  };
  const Case cases[] = {
      {"a device without image effects", "systemInfo.supportsImageEffects", false, ""},
      {"an unsupported shader", "render.unsupportedShaders",
       nlohmann::json::array({PostEffectBloom::kShaderName}),
       "The shader Vitrel/PostEffectBloom on effect Main Camera is not supported on this platform!"},
  };
  for (const Case& c : cases) {
    // Without this the first case's override would still be in force, and the second would be
    // switched off for the wrong reason.
    base::HostConfig::Current().Clear();
    base::HostConfig::Current().SetJson(c.key, c.value);
    capture->Clear();
    PostEffectBloom* bloom = AddBloom();
    Step();
    EXPECT_FALSE(bloom->enabled()) << c.what;
    EXPECT_FALSE(bloom->isSupported) << c.what;
    EXPECT_TRUE(FrameLog::blits().empty()) << c.what << ": the camera renders straight to its target";
    EXPECT_TRUE(capture->Contains(
        "The image effect Main Camera has been disabled as it's not supported on the current platform."))
        << c.what;
    if (!c.message.empty()) {
      EXPECT_TRUE(capture->Contains(c.message)) << c.what;
    }
    // Removed at once so that the next case's component is the only bloom on the camera.
    engine::Object::DestroyImmediate(bloom);
  }
}

TEST_F(PostEffectBloomTest, ItsMaterialGoesWhenDisabledAndComesBackAtTheNextFrame) {
  PostEffectBloom* bloom = AddBloom();
  Step();
  // This reference does not keep the material alive: it compares equal to null once the material
  // is destroyed, which is how the test sees the release.
  engine::Ref<engine::Material> first(bloom->Material().get());
  bloom->set_enabled(false);
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(bloom->Material(), nullptr);
  bloom->set_enabled(true);
  Step();
  ASSERT_NE(bloom->Material(), nullptr);
  engine::Ref<engine::Material> second(bloom->Material().get());
  // The effect is still enabled here, so this covers release through destruction, where the part
  // above covered release through disabling.
  engine::Object::DestroyImmediate(bloom);
  EXPECT_EQ(second, nullptr) << "made materials go with the effect";

  auto* missing = camera->gameObject()->AddComponent<PostEffectBloom>();
  // The new component has already found the shader by name, so it must be taken away again to
  // reach the missing-shader path.
  missing->shader.reset();
  capture->Clear();
  Step();
  EXPECT_FALSE(missing->enabled());
  EXPECT_TRUE(capture->Contains("Missing shader in Main Camera"));
}

TEST_F(PostEffectBloomTest, TheBaseChecksAskForDepthAndHalfFloatTextures) {
  auto* base = camera->gameObject()->AddComponent<Vitrel::PostEffectsBase>();
  EXPECT_TRUE(base->CheckSupport(true));
  EXPECT_EQ(camera->depthTextureMode() & static_cast<int>(engine::DepthTextureMode::Depth), 1);
  EXPECT_TRUE(base->CheckResources());
  EXPECT_TRUE(capture->Contains("CheckResources () for Main Camera should be overwritten."));
  base::HostConfig::Current().SetJson("systemInfo.supportsHalfFloatRenderTextures", false);
  // Lacking half-float support only clears supportHDRTextures when the second argument is false;
  // with true, the same lack fails the check and disables the effect.
  EXPECT_TRUE(base->CheckSupport(false, false));
  EXPECT_FALSE(base->supportHDRTextures);
  EXPECT_FALSE(base->CheckSupport(false, true));
  EXPECT_FALSE(base->enabled());
  base->set_enabled(true);
  EXPECT_TRUE(base->isSupported) << "enabling makes it supported again";
  base::HostConfig::Current().SetJson("systemInfo.supportsDepthRenderTextures", false);
  EXPECT_FALSE(base->CheckSupport(true));
}

}  // namespace
