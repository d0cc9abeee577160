// Render textures: sizes, the temporary pool, the active texture and its pixels read into textures.
#include "engine/assets/render_texture.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "base/host_config.h"
#include "engine/assets/texture2d.h"
#include "engine/core/engine_fixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::RenderTexture;
using engine::RenderTextureFormat;

class RenderTextureTest : public engine_testing::EngineTest {
 protected:
  // The temporary pool and its count are static. The exact counts expected below, 2, 1 and 3, hold
  // because each test leaves an empty pool behind.
  void TearDown() override {
    RenderTexture::ResetTemporaries();
    base::HostConfig::Current().Clear();
    EngineTest::TearDown();
  }
};

TEST_F(RenderTextureTest, SizesOfZeroOrLessAreRefused) {
  EXPECT_THROW(RenderTexture(0, 4, 16), std::invalid_argument);
  EXPECT_THROW(RenderTexture(4, -1, 16), std::invalid_argument);
  // The two ways of making a texture fail differently: the constructor throws, while GetTemporary
  // returns null and logs the size it was given.
  EXPECT_EQ(RenderTexture::GetTemporary(0, 8), nullptr);
  EXPECT_TRUE(capture->Contains("RenderTexture.GetTemporary needs a positive size, got 0x8"));

  RenderTexture texture(64, 32, 24, RenderTextureFormat::ARGBHalf);
  EXPECT_EQ(texture.width(), 64);
  EXPECT_EQ(texture.depth(), 24);
  EXPECT_EQ(texture.format(), RenderTextureFormat::ARGBHalf);
  // An unsupported sample count leaves the former value in place, here 1; the following 4 is
  // accepted.
  texture.set_antiAliasing(3);
  EXPECT_EQ(texture.antiAliasing(), 1) << "refused";
  texture.set_antiAliasing(4);
  EXPECT_EQ(texture.antiAliasing(), 4);
}

TEST_F(RenderTextureTest, TemporariesAreReusedByDescriptionAndCountedWhileTaken) {
  auto first = RenderTexture::GetTemporary(128, 64, 0, RenderTextureFormat::ARGB32);
  auto other = RenderTexture::GetTemporary(128, 64, 16, RenderTextureFormat::ARGB32);
  EXPECT_NE(first, other) << "another depth is another description";
  EXPECT_EQ(RenderTexture::temporaryCount(), 2);
  // Releasing returns the texture to the pool and lowers the count from 2 to 1. The next request
  // with the same size, depth and format gets the same object back, and a further one finds none
  // free and makes a new texture, which brings the count to 3.
  RenderTexture::ReleaseTemporary(first.get());
  EXPECT_EQ(RenderTexture::temporaryCount(), 1);
  EXPECT_EQ(RenderTexture::GetTemporary(128, 64, 0, RenderTextureFormat::ARGB32), first);
  EXPECT_NE(RenderTexture::GetTemporary(128, 64, 0, RenderTextureFormat::ARGB32), first) << "taken again";
  EXPECT_EQ(RenderTexture::temporaryCount(), 3);

  RenderTexture::ReleaseTemporary(other.get());
  RenderTexture::ReleaseTemporary(other.get());
  EXPECT_TRUE(capture->Contains("was released twice"));
  // Built directly, not taken from the pool, so releasing it is reported and not carried out.
  RenderTexture own(4, 4, 0);
  RenderTexture::ReleaseTemporary(&own);
  EXPECT_TRUE(capture->Contains("is not a temporary render texture"));
}

TEST_F(RenderTextureTest, TheActiveTexturesPixelsReadIntoATexture) {
  auto target = std::make_shared<RenderTexture>(4, 2, 0);
  // Construction fixes the size but allocates no surface; the first Clear creates it.
  EXPECT_FALSE(target->IsCreated());
  target->Clear(Color::red);
  EXPECT_TRUE(target->IsCreated());
  engine::Texture2D read(3, 3, engine::TextureFormat::ARGB32, false);
  // No render texture is active yet, so this logs an error.
  read.ReadPixels({0, 0, 4, 2}, 0, 0);
  EXPECT_TRUE(capture->Contains("ReadPixels needs an active render texture"));

  RenderTexture::set_active(target.get());
  // Reads from source (1, 0) to destination (1, 1). The block is 4x2, but the source has 3 columns
  // left and the 3x3 destination has room for 2, so just the 2x2 block up to (2, 2) is written.
  read.ReadPixels({1, 0, 4, 2}, 1, 1);
  EXPECT_EQ(read.GetPixel(0, 0), Color(0, 0, 0, 0)) << "outside the copied block";
  EXPECT_EQ(read.GetPixel(1, 1), Color::red);
  EXPECT_EQ(read.GetPixel(2, 2), Color::red) << "the part beyond either texture is skipped";
  target->Release();
  EXPECT_FALSE(target->IsCreated());
  // Reading a released texture creates it afresh, so the earlier red is gone.
  EXPECT_EQ(target->GetPixel(0, 0), Color32(0, 0, 0, 0)) << "made again, black and clear";
}

TEST_F(RenderTextureTest, ACopyStretchesTheSourceOverTheTarget) {
  engine::Texture2D source(2, 1, engine::TextureFormat::ARGB32, false);
  source.SetPixel(0, 0, Color::red);
  source.SetPixel(1, 0, Color::blue);
  RenderTexture target(4, 2, 0);
  // Two source columns cover four target columns: 0 and 1 take red, 2 and 3 take blue. The checked
  // pixels lie on either side of that edge and are pure colours, so no blending happens there.
  target.CopyResized(source);
  EXPECT_EQ(target.GetPixel(1, 1), Color32(Color::red));
  EXPECT_EQ(target.GetPixel(2, 0), Color32(Color::blue));
}

TEST_F(RenderTextureTest, DepthAndHalfFloatTargetsFollowTheDeviceSettings) {
  EXPECT_TRUE(RenderTexture::SupportsFormat(RenderTextureFormat::Depth));
  // Support is read from the settings on each call. Both kinds are switched off individually, and
  // ARGB32 is unaffected by either.
  base::HostConfig::Current().LoadText(
      R"({"systemInfo": {"supportsDepthRenderTextures": false, "supportsHalfFloatRenderTextures": false}})");
  EXPECT_FALSE(RenderTexture::SupportsFormat(RenderTextureFormat::Depth));
  EXPECT_FALSE(RenderTexture::SupportsFormat(RenderTextureFormat::ARGBHalf));
  EXPECT_TRUE(RenderTexture::SupportsFormat(RenderTextureFormat::ARGB32));
}

}  // namespace
