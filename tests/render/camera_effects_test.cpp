// Components on cameras: captures into a kept texture, the CPU blur operations, a camera's own
// environment lighting and saving a camera's target as a PNG file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/host_config.h"
#include "engine/assets/texture2d.h"
#include "engine/render/frame_log.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_settings.h"
#include "render/camera_env_lighting.h"
#include "render/camera_extensions.h"
#include "render/camera_rt_capture.h"
#include "support/temp_dir.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::FrameLog;
using engine::RenderSettings;
using engine::Texture2D;
using Vesk::CameraRTCapture;

// The tests build cameras in code, call the components on them directly or through one stepped
// frame, and read the outcome from the returned textures, the saved file or the FrameLog.
// MakeCapture disables its camera, so the renders a capture test counts are those that Capture
// asked for. Images are small and computed from pixel coordinates, so an expected colour names the
// source pixel it came from. Screen size and render settings are state shared beyond one camera,
// so the tests check that they come back or clear them afterwards.
class CameraEffectsTest : public engine_testing::RenderTest {
 protected:
  // One test sets a screen width in the current HostConfig, which outlives the fixture object;
  // without the Clear a later test would compute its sizes from 800.
  void TearDown() override {
    base::HostConfig::Current().Clear();
    RenderTest::TearDown();
  }
  static CameraRTCapture* MakeCapture(int downsample) {
    engine::Camera* camera = MakeCamera("capturing");
    camera->set_enabled(false);
    auto* capture = camera->gameObject()->AddComponent<CameraRTCapture>();
    capture->downsample = downsample;
    return capture;
  }
  // Pixel (x, y) holds red x/255·10 and green y/255·10, so each pixel tells where it came from.
  static std::shared_ptr<Texture2D> Gradient(int width, int height) {
    auto image = std::make_shared<Texture2D>(width, height);
    for (int y = 0; y < height; ++y) {
      // The factor 10 keeps neighbouring pixels apart and fits a colour byte up to coordinate 25;
      // the 8 by 6 images used here reach 70 and 50.
      for (int x = 0; x < width; ++x) image->SetPixel(x, y, Color32(x * 10, y * 10, 0, 255));
    }
    return image;
  }
  // Joins the reds in GetPixels32 order, each followed by a space, so one string comparison covers
  // a whole image. Expected strings therefore need the trailing space too.
  static std::string RedsOf(const Texture2D& image) {
    std::string reds;
    for (const Color32& pixel : image.GetPixels32()) reds += std::to_string(pixel.r) + " ";
    return reds;
  }
};

TEST_F(CameraEffectsTest, ACaptureRendersIntoOneTextureMadeAtTheFirstSize) {
  // A divisor of 4 must give 480 by 270, which corresponds to a screen of 1920 by 1080.
  CameraRTCapture* rt = MakeCapture(4);
  std::shared_ptr<engine::RenderTexture> first = rt->Capture();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->width(), 480);
  EXPECT_EQ(first->height(), 270);
  EXPECT_EQ(first->format(), engine::RenderTextureFormat::ARGB32);
  EXPECT_EQ(first->depth(), 0);
  engine::Camera* camera = rt->GetComponent<engine::Camera>();
  EXPECT_EQ(camera->targetTexture(), nullptr) << "the target is given back";
  // The camera's own target is null again by now, so the log is what proves that the render went
  // into the returned texture.
  ASSERT_EQ(FrameLog::renders().size(), 1u);
  EXPECT_EQ(FrameLog::renders()[0].target, first);

  // A texture remade for the new width would be 800 / 4 = 200 wide; the kept one stays at 480.
  base::HostConfig::Current().Set("screen.width", "800");
  std::shared_ptr<engine::RenderTexture> second = rt->Capture();
  EXPECT_EQ(second, first);
  EXPECT_EQ(second->width(), 480) << "a changed screen is not followed";
  EXPECT_EQ(FrameLog::renders().size(), 2u);

  // This is a new component on a new camera with no texture kept yet, so it does see the changed
  // width: 800 / 1 = 800.
  EXPECT_EQ(MakeCapture(0)->Capture()->width(), 800) << "a downsample below 1 counts as 1";
  auto* cameraless = engine::GameObject::Create("no camera")->AddComponent<CameraRTCapture>();
  EXPECT_EQ(cameraless->Capture(), nullptr);
}

TEST_F(CameraEffectsTest, BlurImageDownsamplesToEveryNthPixel) {
  CameraRTCapture* rt = MakeCapture(1);
  // The window of 5 leaves no trace in the result: without a direction, output pixel (x, y) is
  // source pixel (2x, 2y). Pixel (3, 2) comes from (6, 4) and holds 60 and 40.
  std::shared_ptr<Texture2D> reduced = rt->BlurImage(*Gradient(8, 6), 5, 2);
  ASSERT_NE(reduced, nullptr);
  ASSERT_EQ(reduced->width(), 4);
  ASSERT_EQ(reduced->height(), 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(Color32(reduced->GetPixel(x, y)), Color32(x * 20, y * 20, 0, 255));
  }

  std::shared_ptr<Texture2D> image = Gradient(8, 6);
  // The shared pointers are compared, so an equal copy would fail here.
  EXPECT_EQ(rt->FastBlur(image, 3, 0, 2), image) << "no iterations give the image itself";
  // Two passes that both halved the image would leave a width of 2 instead of 4.
  std::shared_ptr<Texture2D> twice = rt->FastBlur(image, 3, 2, 2);
  ASSERT_NE(twice, nullptr);
  EXPECT_EQ(twice->width(), 4) << "only the first pass downsamples";
  EXPECT_EQ(RedsOf(*twice), RedsOf(*reduced));

  EXPECT_EQ(rt->BlurImage(*image, 1, 0), nullptr);
  // Zero iterations alone would return the image, so a null result shows that the downsample is
  // checked before that shortcut.
  EXPECT_EQ(rt->FastBlur(image, 1, 0, -1), nullptr);
  EXPECT_EQ(rt->BlurImage(*image, 1, 7, true), nullptr) << "6 rows hold no row of 7";
  // Each of the three refused calls logs one error, and the calls that worked log none. The name
  // capture here is the fixture's log capture, not the component, which is rt.
  EXPECT_EQ(capture->messages(engine::LogType::Error).size(), 3u);
}

TEST_F(CameraEffectsTest, TheDirectionalBlurAveragesAWindowAroundEachStartAndWritesItForward) {
  // Reds 0, 60, 120, 240 along the blurred direction; with a window of 2 the averages are
  // (p0+p1)/2, (2p1+p2)/3, (p1+2p2+p3)/4 and (p2+2p3)/3.
  auto line = [](int width, int height, bool horizontal, int step) {
    auto image = std::make_shared<Texture2D>(width, height);
    const int reds[] = {0, 60, 120, 240};
    for (int i = 0; i < 4; ++i) {
      // The source alpha of 9 is there to differ from 255, so the opaque result checked below
      // cannot have been carried over from the input.
      horizontal ? image->SetPixel(i * step, 0, Color32(reds[i], 0, 0, 9))
                 : image->SetPixel(0, i * step, Color32(reds[i], 0, 0, 9));
    }
    return image;
  };
  struct Case {
    const char* what;
    std::shared_ptr<Texture2D> image;
    int downsample;
    bool horizontal;
  };
  const Case cases[] = {
      {"along a row", line(4, 1, true, 1), 1, true},
      {"along a column", line(1, 4, false, 1), 1, false},
      {"along a row of every second pixel", line(8, 2, true, 2), 2, true},
  };
  CameraRTCapture* rt = MakeCapture(1);
  for (const Case& c : cases) {
    std::shared_ptr<Texture2D> blurred = rt->BlurImage(*c.image, 2, c.downsample, c.horizontal);
    ASSERT_NE(blurred, nullptr) << c.what;
    // With the reds above: (0+60)/2 = 30, (120+120)/3 = 80, (60+240+240)/4 = 135 and (120+480)/3 =
    // 200. In the third case the reds sit at x = 0, 2, 4 and 6 of an 8 by 2 image, so the same
    // numbers also prove that skipped pixels stay out of the window.
    EXPECT_EQ(RedsOf(*blurred), "30 80 135 200 ") << c.what;
    EXPECT_EQ(Color32(blurred->GetPixel(0, 0)).a, 255) << "written opaque";
  }
  // Resetting leaves the sample count at zero; a plain division would then give 0/0, which is not
  // a number and would fail the comparison.
  rt->ResetPixel();
  rt->CalcPixel();
  EXPECT_EQ(rt->avgR, 0.0f) << "no samples divide nothing";
}

TEST_F(CameraEffectsTest, EachCameraRendersWithItsOwnLightingAndTheGlobalsComeBack) {
  const RenderSettings::State before = RenderSettings::current();
  engine::Camera* plain = MakeCamera("plain", 0);
  engine::Camera* warm = MakeCamera("warm", 1);
  engine::Camera* cold = MakeCamera("cold", 2);
  auto* warmLighting = warm->gameObject()->AddComponent<Halcyra::CameraEnvLighting>();
  warmLighting->set_AmbientMode(engine::AmbientMode::Flat);
  warmLighting->set_AmbientLight(Color(1, 0.5f, 0, 1));
  warmLighting->set_Fog(true);
  auto* coldLighting = cold->gameObject()->AddComponent<Halcyra::CameraEnvLighting>();
  coldLighting->set_AmbientIntensity(0.25f);
  coldLighting->set_AmbientSkyColor(Color(0, 0, 1, 1));
  coldLighting->set_CustomReflection(std::make_shared<engine::Cubemap>(4));
  EXPECT_EQ(RenderSettings::current(), before) << "setting a property only stores it";
  // Each camera needs something to draw, because the at(0) calls below read the first draw of
  // each.
  MakeRendered("statue", {MakeMaterial("stone")});

  Step();
  const FrameLog::Draw& plainDraw = *FrameLog::DrawsOf(plain).at(0);
  const FrameLog::Draw& warmDraw = *FrameLog::DrawsOf(warm).at(0);
  const FrameLog::Draw& coldDraw = *FrameLog::DrawsOf(cold).at(0);
  EXPECT_EQ(plainDraw.ambient, before);
  EXPECT_EQ(warmDraw.ambient.ambientMode, engine::AmbientMode::Flat);
  EXPECT_EQ(warmDraw.ambient.ambientLight, Color(1, 0.5f, 0, 1));
  EXPECT_TRUE(warmDraw.ambient.fog);
  EXPECT_EQ(coldDraw.ambient.ambientIntensity, 0.25f);
  EXPECT_EQ(coldDraw.ambient.ambientSkyColor, Color(0, 0, 1, 1));
  EXPECT_EQ(coldDraw.ambient.customReflection, coldLighting->CustomReflection());
  // The warm camera switched fog on in the same frame, so this shows that its settings do not leak
  // into another camera's draw.
  EXPECT_FALSE(coldDraw.ambient.fog);
  EXPECT_EQ(RenderSettings::current(), before);
}

TEST_F(CameraEffectsTest, ATargetSavedAsPngDecodesBackToItsPixels) {
  testing_support::TempDir dir;
  engine::Camera* camera = MakeCamera("shot");
  camera->set_enabled(false);
  // A camera without a target is refused before anything is written to the path.
  EXPECT_FALSE(Halcyra::CameraExtensions::SaveRenderTextureAsPNG(*camera, (dir / "none.png").string()));
  EXPECT_FALSE(std::filesystem::exists(dir / "none.png"));

  // The target is twice the picture's size in both directions, and the picture includes alphas of
  // 128 and 0, so a save that drops transparency or swaps rows shows up in the pixel comparison.
  auto target = std::make_shared<engine::RenderTexture>(6, 4, 0);
  auto picture = std::make_shared<Texture2D>(3, 2);
  picture->SetPixels32({Color32(255, 0, 0, 255), Color32(0, 255, 0, 255), Color32(0, 0, 255, 128),
                        Color32(10, 20, 30, 255), Color32(0, 0, 0, 0), Color32(255, 255, 255, 255)});
  target->CopyResized(*picture);
  camera->set_targetTexture(target);
  // The path already holds a file that is no PNG, so the decoding below succeeds only if the save
  // replaced it.
  const std::filesystem::path file = dir.Write("shot.png", "old bytes");
  ASSERT_TRUE(Halcyra::CameraExtensions::SaveRenderTextureAsPNG(*camera, file.string()));
  EXPECT_EQ(engine::RenderTexture::active(), nullptr);

  Texture2D decoded;
  ASSERT_TRUE(decoded.LoadImage(testing_support::TempDir::Read(file)));
  ASSERT_EQ(decoded.width(), 6);
  ASSERT_EQ(decoded.height(), 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(Color32(decoded.GetPixel(x, y)), target->GetPixel(x, y)) << x << "," << y;
  }

  // A non-empty folder stands where the file should go, so the save has to fail late, and it must
  // leave the folder's content alone.
  const std::filesystem::path folder = dir / "taken.png";
  dir.Write("taken.png/inside", "kept");
  EXPECT_FALSE(Halcyra::CameraExtensions::SaveRenderTextureAsPNG(*camera, folder.string()));
  EXPECT_EQ(testing_support::TempDir::Read(folder / "inside"), "kept");
  // The two entries are shot.png and the folder taken.png.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2) << "no temporary is left";
  // Two saves failed in this test, yet they log one error between them.
  EXPECT_EQ(capture->messages(engine::LogType::Error).size(), 1u);
}

}  // namespace
