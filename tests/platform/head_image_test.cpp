// test-labels: threads
// Head images: picking a photo and handing on its path, reading and saving textures, circular cuts and
// scaling by bilinear sampling, PNG and JPG bytes in Lua, the in-memory SelectImage flow, pictures the
// device reports by name, the desktop dialog and the camera preview.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/texture2d.h"
#include "engine/core/game_object.h"
#include "platform/open_file_android.h"
#include "platform/select_image.h"
#include "platform/select_image2.h"
#include "platform/texture_tool.h"
#include "platform/window_dll.h"
#include "platform_fixture.h"
#include "support/temp_dir.h"
#include "widgets/ui_texture.h"

namespace {

using device::BridgeValue;
using engine::Color32;
using engine::Texture2D;
using Vesk::SelectImage;
using Vesk::SelectImage2;
using Vesk::TextureTool;

// A texture whose texel (x, y) has red 20x, green 20y, blue 7 and full alpha.
std::shared_ptr<Texture2D> Gradient(int width, int height) {
  // Pixels are laid out row by row with x running fastest, so texel (x, y) is entry y * width + x.
  // The formula passes 255 from index 13 on, so colours are compared only on small gradients; the
  // 100 x 100 one is checked for alpha alone.
  auto texture = std::make_shared<Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
  std::vector<Color32> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.emplace_back(20 * x, 20 * y, 7, 255);
  }
  texture->SetPixels32(pixels);
  return texture;
}

std::string Png(const Texture2D& texture) { return texture.EncodeToPNG(); }

// SelectImage and SelectImage2 keep their picture, path and callback in static members, which
// outlive a test. The fixture clears them on both sides so that no test sees the state of the one
// before.
class HeadImageTest : public platform_testing::PlatformLuaTest {
 protected:
  void SetUp() override {
    PlatformLuaTest::SetUp();
    SelectImage::img_tex.reset();
    SelectImage::m_callbackfun = nullptr;
    SelectImage::cur_path.clear();
    SelectImage2::m_fun = nullptr;
    // 8 by 6 is deliberately not square: a swap of width and height would change the result.
    picture = folder.Write("pictures/head.png", Png(*Gradient(8, 6))).string();
  }
  void TearDown() override {
    // The statics are released before the base fixture goes down, because a callback may come from
    // Lua and should not outlast it.
    SelectImage::img_tex.reset();
    SelectImage::m_callbackfun = nullptr;
    SelectImage2::m_fun = nullptr;
    PlatformLuaTest::TearDown();
  }

  testing_support::TempDir folder;
  std::string picture;
};

// Both requests are made before either is answered, which shows that SelectImage2 has a single
// callback slot shared by photo and camera.
TEST_F(HeadImageTest, PhotoAndCameraAskThePickerForTheSizesAndHandOnThePickedPath) {
  Run(R"(
    picked = {}
    Vesk.SelectImageToLua.OpenPhoto(200, 2, function(path) assertMain() picked[#picked + 1] = 'photo ' .. path end)
    Vesk.SelectImageToLua.OpenCamera(200, 2, function(path) assertMain() picked[#picked + 1] = 'camera ' .. path end)
  )");
  const std::vector<device::PickRequest> pending = device.dialogs().pending();
  // An assertion that stops the test, since the next lines index into the list.
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].source + " " + std::to_string(pending[0].pickSize) + " " +
                std::to_string(pending[0].scaleSize),
            "photo 200 2");
  EXPECT_EQ(pending[1].source + " " + std::to_string(pending[1].pickSize) + " " +
                std::to_string(pending[1].scaleSize),
            "camera 200 2");
  // This answers the photo request, the older one, yet the camera callback runs because the second
  // call replaced the first in the slot.
  device.dialogs().AnswerPick(BridgeValue("/sd/one.jpg"), BridgeValue("/sd/one_s.jpg"));
  Step();
  EXPECT_EQ(Eval("table.concat(picked, ',')"), "camera /sd/one.jpg") << "the one callback kept is the latest";
  device.dialogs().AnswerPick(BridgeValue("/sd/two.jpg"), BridgeValue(std::optional<std::string>()));
  Step();
  EXPECT_EQ(Eval("#picked"), "1") << "the callback was consumed: nothing is called";
  // The paths are stored even when no callback is left. An absent scaled path stays absent and
  // does not become empty text.
  EXPECT_EQ(SelectImage2::m_path1, "/sd/two.jpg");
  EXPECT_EQ(SelectImage2::m_path2, std::nullopt);
  EXPECT_TRUE(capture->Contains("图片路径：/sd/one.jpg  /sd/one_s.jpg"));
  EXPECT_TRUE(capture->Contains("图片路径：/sd/two.jpg  "));
}

TEST_F(HeadImageTest, TexturesComeFromPathsAndGoToPngFiles) {
  // Neither out nor deep exists yet, so saving has to create the folders on the way.
  const std::string saved = (folder / "out/deep/saved.png").string();
  Run("tex = Vesk.SelectImageToLua.GetTextureByPath('" + picture + "', 4, 4)");
  EXPECT_EQ(Eval("tex ~= nil"), "true");
  Run("Vesk.SelectImageToLua.SaveTexture('" + saved + "', tex)");
  Texture2D back;
  ASSERT_TRUE(back.LoadImage(testing_support::TempDir::Read(saved)));
  EXPECT_EQ(back.width(), 8) << "the texture takes the picture's size";
  // PNG is lossless, so after load, save and load again the pixels must match exactly.
  EXPECT_EQ(back.GetPixels32(), Gradient(8, 6)->GetPixels32());

  const std::string junk = folder.Write("pictures/junk.png", "not a picture").string();
  // The requested size is checked even though the picture's own size would replace it. Both ends
  // are tried: 0 lies just below the range and 16385 just above.
  const std::pair<std::string, std::string> cases[] = {
      {"Vesk.SelectImageToLua.GetTextureByPath('" + (folder / "missing.png").string() + "', 4, 4)",
       "文件不存在1！：" + (folder / "missing.png").string()},
      {"Vesk.SelectImageToLua.GetTextureByPath('" + picture + "', 0, 4)",
       "a texture of 0 x 4 is outside 1 to 16384"},
      {"Vesk.SelectImageToLua.GetTextureByPath('" + picture + "', 4, 16385)", "outside 1 to 16384"},
  };
  // Each refusal gives nil and a log entry; the script goes on running.
  for (const auto& [lua, error] : cases) {
    EXPECT_EQ(Eval(lua), "nil") << lua;
    EXPECT_TRUE(capture->Contains(error)) << error;
  }
  // Bytes that do not decode are treated differently from a missing file: a texture still comes
  // back, with the error logged.
  Run("junkTex = Vesk.SelectImageToLua.GetTextureByPath('" + junk + "', 3, 5)");
  EXPECT_TRUE(capture->Contains("SelectImage2::GetTexture: " + junk + " is not a PNG or JPG image"));
  // Width 3 is the requested one, so no picture size was applied.
  EXPECT_EQ(SelectImage2::GetTexture(junk, 3, 5)->width(), 3) << "left as it was made";
  Run("Vesk.SelectImageToLua.SaveTexture('" + (folder / "none.png").string() + "', nil)");
  EXPECT_FALSE(std::filesystem::exists(folder / "none.png"));
  EXPECT_TRUE(capture->Contains("SelectImage2::SaveTexture: there is no texture"));
}

TEST_F(HeadImageTest, TextureBytesRoundTripAsLuaStrings) {
  // The 1 by 1 request is only a starting size; the texture ends up 8 by 6 once the picture loads.
  Run("tex = Vesk.SelectImageToLua.GetTextureByPath('" + picture + "', 1, 1)");
  // Both encodings go through SetData into fresh textures. The results stay Lua globals, so the
  // cases below can inspect them one at a time.
  Run(R"(
    T = Vesk.TextureToolToLua
    png = T.GetDataPNG(tex)
    copy = BrumelFramework.UITextureToLua.CreateMainTexture()
    T.SetData(copy, png)
    jpg = T.GetDataJPG(tex)
    fromJpg = BrumelFramework.UITextureToLua.CreateMainTexture()
    T.SetData(fromJpg, jpg)
    scaled = T.ScaleTexture(tex, 16, 12)
    cut = T.CutTexture(tex, 0.5)
  )");
  // A PNG starts with one marker byte followed by the letters PNG, hence sub(2, 4), and a JPG
  // starts with 255 216. JPG is lossy, so fromJpg is only checked to be encodable, while the PNG
  // copy must match byte for byte.
  const std::pair<const char*, const char*> cases[] = {
      {"type(png) .. png:sub(2, 4)", "stringPNG"},
      {"T.GetDataPNG(copy) == png", "true"},
      {"jpg:byte(1) .. ' ' .. jpg:byte(2)", "255 216"},
      {"T.GetDataJPG(fromJpg) ~= nil and #T.GetDataPNG(fromJpg) > 0", "true"},
      {"T.GetDataPNG(scaled) ~= T.GetDataPNG(cut)", "true"},
      {"T.ScaleTexture(tex, 0, 5)", "nil"},
      {"T.ScaleTexture(nil, 5, 5)", "nil"},
      {"T.CutTexture(nil, 0.5)", "nil"},
      {"T.GetDataPNG(nil)", "nil"},
  };
  for (const auto& [lua, expected] : cases) EXPECT_EQ(Eval(lua), expected) << lua;
  // Neither bad call raises; each one logs. The copy must keep its old pixels, which the next line
  // checks by encoding it again.
  Run("T.SetData(copy, 'junk') T.SetData(nil, png)");
  EXPECT_EQ(Eval("T.GetDataPNG(copy) == png"), "true") << "bytes that do not decode leave it as it was";
  EXPECT_TRUE(capture->Contains("TextureToolToLua.SetData: the bytes are not a PNG or JPG image"));
  EXPECT_TRUE(capture->Contains("TextureToolToLua.SetData: there is no texture"));
  EXPECT_TRUE(capture->Contains("TextureTool::ScaleTexture: a texture of 0 x 5 is outside 1 to 16384"));
}

// Recomputes the expected result for each pixel from the sampling rule, then checks one edge pixel
// by hand, because that is where the two wrap modes differ.
TEST_F(HeadImageTest, ACircularCutSamplesOnePixelInAndWrapsByTheWrapMode) {
  for (engine::TextureWrapMode wrap : {engine::TextureWrapMode::Clamp, engine::TextureWrapMode::Repeat}) {
    SCOPED_TRACE(static_cast<int>(wrap));
    std::shared_ptr<Texture2D> source = Gradient(10, 10);
    // Must be set before the cut, which samples the source with the wrap mode it finds there.
    source->set_wrapMode(wrap);
    std::shared_ptr<Texture2D> cut = TextureTool::CutTexture(*source, 0.5f);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->mipmapCount(), 1);
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 10; ++x) {
        // The sample point lies a whole pixel in, not at the pixel's centre: x = 4 gives 0.5 and x
        // = 9 gives exactly 1.0.
        const float u = (x + 1) / 10.0f;
        const float v = (y + 1) / 10.0f;
        // The comparison is strict, so a point exactly on the circle is kept. For x = 9, y = 4 the
        // sum is 0.25 + 0, which is not greater than 0.25.
        const bool outside = (u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f) > 0.25f;
        const Color32 pixel = cut->GetPixel(x, y);
        ASSERT_EQ(pixel.a == 0, outside) << x << "," << y;
        // Compared outside the circle as well: the cut clears alpha there but leaves the sampled
        // green in place.
        ASSERT_EQ(pixel.g, Color32(source->GetPixelBilinear(u, v)).g) << x << "," << y;
      }
    }
    // The rightmost pixel on the middle row lies on the circle: its sample is half past the last texel.
    const Color32 edge = cut->GetPixel(9, 4);
    // Here u = 1.0 and v = 0.5. In texels, u is 1.0 * 10 - 0.5 = 9.5, halfway from texel 9 to the
    // next. Clamp averages 180 with 180, and Repeat averages 180 with 0 to get 90. Likewise v is
    // 4.5, the mean of 80 and 100.
    EXPECT_EQ(edge.a, 255);
    EXPECT_EQ(edge.r, wrap == engine::TextureWrapMode::Clamp ? 180 : 90) << "texel 9, then 9 or 0";
    EXPECT_EQ(edge.g, 90) << "rows 4 and 5";
  }
  // The overload without a radius. Pixel 49 samples at 0.5, the centre, and the corners lie well
  // outside: for (0, 0) the sum is 2 * 0.49 * 0.49 = 0.4802, above 0.25.
  std::shared_ptr<Texture2D> head = SelectImage::CutTexture(*Gradient(100, 100));
  EXPECT_EQ(Color32(head->GetPixel(49, 49)).a, 255);
  for (auto [x, y] : {std::pair{0, 0}, {99, 0}, {0, 99}, {99, 99}})
    EXPECT_EQ(Color32(head->GetPixel(x, y)).a, 0);
  engine::Texture2D opaque(4, 4, engine::TextureFormat::RGB24, false);
  EXPECT_EQ(TextureTool::CutTexture(opaque, 0.1f)->format(), engine::TextureFormat::RGBA32)
      << "a cut needs an alpha channel";
  // Scaling samples at x / width, without the one-pixel shift of the cut. On a source 2 wide, 0.25
  // becomes texel position 0, 0.5 becomes 0.5, and 0 becomes -0.5, which blends texel 0 with texel
  // 1 wrapped round: (0 + 20) / 2 = 10.
  std::shared_ptr<Texture2D> scaled = TextureTool::ScaleTexture(*Gradient(2, 2), 4, 4);
  EXPECT_EQ(Color32(scaled->GetPixel(1, 1)).r, 0) << "(0.25, 0.25) is texel 0's centre";
  EXPECT_EQ(Color32(scaled->GetPixel(2, 2)).r, 10) << "(0.5, 0.5) lies halfway to texel 1";
  EXPECT_EQ(Color32(scaled->GetPixel(0, 0)).r, 10) << "(0, 0) lies halfway to the repeated texel 1";
}

// Walks the static SelectImage state through a good picture, a missing one, an undecodable one and
// no path at all. The steps build on each other, so their order matters, and so does the order of
// the logged errors checked near the end.
TEST_F(HeadImageTest, TheInMemoryFlowPicksScalesCutsShowsAndSaves) {
  auto* widget = engine::GameObject::Create("Head")->AddComponent<widgets::UITexture>();
  int opened = 0;
  SelectImage::Open([&] { ++opened; });
  ASSERT_EQ(device.dialogs().pending().size(), 1u);
  EXPECT_EQ(device.dialogs().pending()[0].pickSize, 100);
  EXPECT_EQ(device.dialogs().pending()[0].scaleSize, 1);
  device.dialogs().AnswerPick(BridgeValue(picture), BridgeValue(""));
  Step();
  EXPECT_EQ(opened, 1);
  ASSERT_TRUE(SelectImage::img_tex);
  // The file is 8 by 6, so a width of 100 shows that the picture was scaled to the size asked of
  // the picker.
  EXPECT_EQ(SelectImage::img_tex->width(), 100);
  EXPECT_EQ(SelectImage::cur_path, picture);

  // The path was remembered by the pick. Without clearing it, the next call would find it
  // unchanged and skip the reading and cutting tested here.
  SelectImage::cur_path.clear();
  ASSERT_TRUE(SelectImage::SetTextureByPath(picture, widget));
  const std::shared_ptr<Texture2D> shown = SelectImage::img_tex;
  EXPECT_EQ(widget->mainTexture(), shown);
  EXPECT_EQ(Color32(shown->GetPixel(0, 0)).a, 0) << "cut to a circle";
  // With the file gone, the next call can succeed only by reusing the texture in memory.
  std::filesystem::remove(picture);
  EXPECT_TRUE(SelectImage::SetTextureByPath(picture, widget)) << "the same path is not read again";
  EXPECT_EQ(SelectImage::img_tex, shown);
  // A missing file returns false and adds nothing to the errors collected below. The current
  // texture survives it, as the 100-wide save shows.
  EXPECT_FALSE(SelectImage::SetTextureByPath((folder / "gone.png").string(), widget));
  EXPECT_FALSE(SelectImage::SetTextureByPath(picture, nullptr));

  const std::string saved = (folder / "head/saved.png").string();
  SelectImage::SaveFile(saved);
  Texture2D back;
  ASSERT_TRUE(back.LoadImage(testing_support::TempDir::Read(saved)));
  EXPECT_EQ(back.width(), 100);
  SelectImage::SaveFile(std::nullopt);
  EXPECT_TRUE(capture->Contains("路径不能为空！"));

  // Starts with the two bytes of a real JPG, so a check of the opening bytes alone would let it
  // through; only decoding tells.
  const std::string junk = folder.Write("junk.jpg", "\xff\xd8 not really").string();
  SelectImage::StartOpenCamera([&] { ++opened; });
  device.dialogs().AnswerPick(BridgeValue(junk), BridgeValue(""));
  Step();
  EXPECT_EQ(opened, 2) << "the callback runs for a picture that does not decode";
  // A failed decode drops the previous picture instead of leaving it on show under the new path.
  EXPECT_FALSE(SelectImage::img_tex);
  // The same path is tried again after a failure, which is why the undecoded message appears twice
  // in the list.
  EXPECT_FALSE(SelectImage::SetTextureByPath(junk, widget));
  // With no picture held, saving, showing and cutting must each log and return. The file saved
  // earlier is passed again as the target.
  SelectImage::SaveFile(saved);
  SelectImage::SetTexture(widget);
  SelectImage::CutTexture();
  const std::string undecoded = "SelectImage: the picture " + junk + " is not a PNG or JPG image";
  // In order: the null widget, the absent save path, the failed pick, the failed retry, then the
  // save, show and cut without a picture.
  EXPECT_EQ(
      capture->messages(engine::LogType::Error),
      (std::vector<std::string>{"SelectImage::SetTextureByPath: there is no texture widget", "路径不能为空！",
                                undecoded, undecoded, "没有图片数据！", "图片数据为空！", "图片数据为空！"}));

  // A null callback is allowed here too, and an absent path must not be treated as a file to read.
  SelectImage::Open(nullptr);
  device.dialogs().AnswerPick(BridgeValue(std::optional<std::string>()), BridgeValue(""));
  Step();
  EXPECT_FALSE(SelectImage::img_tex) << "no path: nothing read";
  // Component number 49 adds a SelectImage from Lua. The object carried only the texture widget
  // until now, so finding the component afterwards proves the number's meaning.
  EXPECT_EQ(Eval("BrumelFramework.GameObjectToLua.AddComponnent(" +
                 std::to_string(Publish("head", widget->gameObject())) + ", 49) > 0"),
            "true");
  EXPECT_NE(widget->gameObject()->GetComponent<SelectImage>(), nullptr);
}

// The device reports a picture to an object and a method by name. Only a live object whose
// component answers to that method may load it; anything else is dropped with a log entry.
TEST_F(HeadImageTest, ADevicePictureReachesOnlyTheHeadImagesMethod) {
  engine::GameObject::Create("Head")->AddComponent<SelectImage>();
  engine::GameObject::Create("Plain");
  Vesk::OpenFileAndroid picker;
  // An empty object name is refused before the device is involved, so the call log stays empty.
  picker.SelectPhoto("", "AndroidSaveHeadImageOver");
  EXPECT_TRUE(capture->Contains("传入的obj名字为空！"));
  EXPECT_TRUE(device.callLog().empty());

  struct Case {
    const char* object;
    const char* method;
    bool loaded;
  };
  // One matching case, then a wrong method, an object without the component, and a name that
  // belongs to no object.
  for (const Case& c : {Case{"Head", "AndroidSaveHeadImageOver", true}, Case{"Head", "OnPicture", false},
                        Case{"Plain", "AndroidSaveHeadImageOver", false},
                        Case{"Nobody", "AndroidSaveHeadImageOver", false}}) {
    SCOPED_TRACE(std::string(c.object) + "." + c.method);
    // The texture is static and the log accumulates, so both are cleared or a success would leak
    // into the next case.
    SelectImage::img_tex.reset();
    capture->Clear();
    picker.SelectPhoto(c.object, c.method);
    // Strings are logged with their quotes, so the expected arguments carry them too.
    EXPECT_EQ(
        device.CallsTo("com.halcyra.player.HostActivity").back().arguments,
        (std::vector<std::string>{"\"" + std::string(c.object) + "\"", "\"" + std::string(c.method) + "\""}));
    // Only the picture is given here; the object and method come from the SelectPhoto call before
    // it.
    device.player().ReportPhoto(picture);
    EXPECT_FALSE(SelectImage::img_tex) << "not before the frame";
    Step();
    EXPECT_EQ(static_cast<bool>(SelectImage::img_tex), c.loaded);
    EXPECT_EQ(capture->Contains("开始加载图片"), c.loaded);
    EXPECT_EQ(capture->Contains(std::string("SendMessage: ") + c.object + " has no receiver " + c.method +
                                "; dropped"),
              !c.loaded);
  }
  // The picker lives outside the loop and keeps the activity from its first real request, so four
  // picks cost one lookup.
  EXPECT_EQ(device.CallsTo("com.halcyra.player.HostPlayer").size(), 1u) << "the activity is taken once";
}

TEST_F(HeadImageTest, TheDesktopDialogIsAskedWithTheStructuresFields) {
  base::HostConfig::Current().Set("application.streamingAssetsPath", "/data/game/StreamingAssets");
  const Vesk::OpenFileName dialog = Vesk::OpenFileName::ForPicture();
  EXPECT_EQ(dialog.structSize, 152);
  // The explicit length of 15 is needed because the text holds zero characters, and building it
  // from a plain pointer would stop after "All File". It counts the literal's own terminator.
  EXPECT_EQ(dialog.filter, std::string("All File\0*.*\0\0", 15));
  // Zero-filled room for the dialog to write the path into; maxFile must agree with its length.
  EXPECT_EQ(dialog.file, std::string(256, '\0'));
  EXPECT_EQ(dialog.maxFile, 256);
  EXPECT_EQ(dialog.fileTitle.size(), 64u);
  EXPECT_EQ(dialog.maxFileTitle, 64);
  // The configured folder has its forward slashes turned into backslashes.
  EXPECT_EQ(dialog.initialDir, "\\data\\game\\StreamingAssets");
  EXPECT_EQ(dialog.title, "Open Project");
  EXPECT_EQ(dialog.flags, 530952);
  EXPECT_EQ(dialog.defExt, "JPG");
  // One sum covers the five handles and pointers, which are all left at zero.
  EXPECT_EQ(dialog.dlgOwner + dialog.instance + dialog.custData + dialog.hook + dialog.reservedPtr, 0u);

  auto* head = engine::GameObject::Create("Head")->AddComponent<SelectImage>();
  // No answer is set yet, and that counts as cancelling the dialog.
  head->OpenWindows();
  EXPECT_FALSE(SelectImage::img_tex) << "cancelled";
  device.player().SetOpenFileAnswer(picture);
  head->OpenWindows();
  // No Step is needed: unlike the device pickers, the dialog answers within the call.
  EXPECT_TRUE(SelectImage::img_tex);
  EXPECT_TRUE(capture->Contains("打开文件路径名字: " + picture));
  const std::vector<device::NativeCall> asked = device.CallsTo("Comdlg32.dll");
  // The cancelled dialog was asked as well, so there are two calls.
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].method, "GetOpenFileNameW");
  EXPECT_EQ(asked[0].arguments[0], "\"Open Project\"");
  EXPECT_EQ(asked[0].arguments[4], "530952");

  // A 300-character answer does not fit the 256-character buffer and gives false. The same
  // structure is then used again and must still work.
  Vesk::OpenFileName tooLong = Vesk::OpenFileName::ForPicture();
  device.player().SetOpenFileAnswer(std::string(300, 'a'));
  EXPECT_FALSE(Vesk::WindowDll::GetOpenFileName(tooLong));
  device.player().SetOpenFileAnswer("C:\\pics\\me.photo.jpg");
  ASSERT_TRUE(Vesk::WindowDll::GetOpenFileName1(tooLong));
  EXPECT_EQ(tooLong.fileTitle, "me.photo.jpg");
  // Both offsets count from zero in the full path. The name follows the backslash at 7, so it
  // starts at 8. The extension follows the last dot, at 16, so it is 17 and not the 11 that the
  // first dot would give.
  EXPECT_EQ(tooLong.fileOffset, 8);
  EXPECT_EQ(tooLong.fileExtension, 17);
}

// Runs the coroutine three times on one component: without cameras, with permission refused, and
// with permission granted.
TEST_F(HeadImageTest, TheCameraPreviewStartsOnTheFirstCameraWhenAllowed) {
  auto* head = engine::GameObject::Create("Head")->AddComponent<SelectImage>();
  head->StartCoroutine(head->CameraPreview());
  Step();
  EXPECT_TRUE(capture->Contains("没有摄像头！"));
  EXPECT_FALSE(head->cameraTexture);

  // Cameras exist from here on, so the next empty result can only come from the permission.
  base::HostConfig::Current().Set("webCam.devices", R"(["Front", "Back"])");
  base::HostConfig::Current().Set("webCam.permission", "false");
  head->StartCoroutine(head->CameraPreview());
  Step();
  EXPECT_FALSE(head->cameraTexture) << "refused";

  base::HostConfig::Current().Set("webCam.permission", "true");
  base::HostConfig::Current().Set("screen.width", "1280");
  base::HostConfig::Current().Set("screen.height", "720");
  // The coroutine suspends while it asks for permission, so the texture appears only after the
  // next frame.
  head->StartCoroutine(head->CameraPreview());
  EXPECT_FALSE(head->cameraTexture) << "it waits for the answer";
  Step();
  ASSERT_TRUE(head->cameraTexture);
  EXPECT_EQ(head->cameraName, "Front");
  EXPECT_EQ(head->cameraTexture->deviceName(), "Front");
  // The preview asks for half the screen on each side: 1280 / 2 = 640 and 720 / 2 = 360.
  EXPECT_EQ(head->cameraTexture->requestedWidth(), 640);
  EXPECT_EQ(head->cameraTexture->requestedHeight(), 360);
  EXPECT_EQ(head->cameraTexture->requestedFPS(), 15);
  EXPECT_TRUE(head->cameraTexture->isPlaying());
}

}  // namespace
