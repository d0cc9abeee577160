/*
 * Checks how OBB settings are parsed, which paths, sizes, checksums and addresses follow from
 * them, and that Lua scripts see the same values. The fixture packs one settings file for the
 * suite and refills the shared host config before each test, so lookups resolve against that
 * package. The parse test needs no fixture and passes JSON text straight in.
 */
#include <gtest/gtest.h>

#include "base/host_config.h"
#include "client/obb_configs.h"
#include "client/obb_controller.h"
#include "client/obb_lua.h"
#include "foundation/streaming_assets_packer.h"
#include "luabind/lua_fixture.h"
#include "support/temp_dir.h"

namespace {

using Vesk::ObbConfigs;
using Vesk::ObbController;
using FileType = Vesk::ObbController::FileType;

// A package whose settings file sets only the version code; read once for the whole program.
class ObbTest : public luabind_testing::LuaTest {
 protected:
  static void SetUpTestSuite() {
    package_ = std::make_unique<testing_support::TempDir>();
    package_->Write("ObbConfig.txt", R"({"versionCode": 7})");
    Halcyra::StreamingAssetsPacker::Pack(package_->path(), {});
  }
  static void TearDownTestSuite() { package_.reset(); }
  // The config is process-wide, so it is cleared before it is filled; a value left by another
  // test, such as obb.downloadUrl, would otherwise change the results.
  void SetUp() override {
    LuaTest::SetUp();
    auto& config = base::HostConfig::Current();
    config.Clear();
    config.Set("application.streamingAssetsPath", package_->path().string());
    config.Set("application.identifier", "org.example.game");
    config.Set("device.externalStorageDirectory", "/sdcard");
  }
  void TearDown() override {
    base::HostConfig::Current().Clear();
    LuaTest::TearDown();
  }
  static inline std::unique_ptr<testing_support::TempDir> package_;
};

TEST_F(ObbTest, NamesSizesAndChecksumsFollowTheSettingsAndType) {
  EXPECT_EQ(ObbConfigs::VersionCode(), 7);
  EXPECT_EQ(ObbController::GetStorageLocation(FileType::Main),
            "/sdcard/Android/obb/org.example.game/main.7.org.example.game.obb");
  EXPECT_EQ(ObbController::GetStorageLocation(FileType::Patch),
            "/sdcard/Android/obb/org.example.game/patch.7.org.example.game.obb");
  EXPECT_EQ(ObbController::GetFileSize(static_cast<FileType>(5)), 0);
  EXPECT_EQ(ObbController::GetFileMd5(FileType::Patch), "");
  EXPECT_EQ(ObbController::GetDownloadUrl(FileType::Main), "http://192.168.1.100/obb/main.obb");
  // The configured address is returned as it stands, so even Patch gets one ending in main.obb.
  base::HostConfig::Current().Set("obb.downloadUrl", "http://10.0.0.2/main.obb");
  EXPECT_EQ(ObbController::GetDownloadUrl(FileType::Patch), "http://10.0.0.2/main.obb");
}

TEST_F(ObbTest, ScriptsReachTheSettingsAndTheController) {
  Vesk::RegisterObbClasses(registry);
  Open();
  // Eval hands results back as text, hence "7" and not the number.
  EXPECT_EQ(Eval("Vesk.ObbConfigs.VersionCode"), "7");
  EXPECT_EQ(Eval("Vesk.ObbConfigs.MainMd5"), "");
  EXPECT_EQ(Eval("Vesk.ObbController.FileType.Patch"), "1");
  EXPECT_EQ(Eval("Vesk.ObbController.GetStorageLocation(Vesk.ObbController.FileType.Patch)"),
            "/sdcard/Android/obb/org.example.game/patch.7.org.example.game.obb");
  EXPECT_EQ(Eval("Vesk.ObbController.GetInstallSize(5)"), "0");
}

TEST(ObbConfigsParseTest, AbsentKeysKeepDefaultsAndWrongTypesFail) {
  const auto full = ObbConfigs::Parse(R"({"versionCode": 3, "mainMd5": "aa", "mainObbSize": 10,
      "mainInstallSize": 20, "patchMd5": "bb", "patchObbSize": 30, "patchInstallSize": 40, "other": true})");
  EXPECT_EQ(full.versionCode, 3);
  EXPECT_EQ(full.mainMd5, "aa");
  EXPECT_EQ(full.patchInstallSize, 40);
  // A JSON null counts as settings with no keys, whereas empty text is an error below.
  EXPECT_EQ(ObbConfigs::Parse("null").versionCode, 0);
  EXPECT_EQ(ObbConfigs::Parse(R"({"patchObbSize": 5})").patchObbSize, 5);
  // Text that is not JSON and JSON of the wrong shape fail alike: no conversion turns "7" into a
  // number or 1 into a string.
  for (const char* bad : {"", "{", "[1]", R"({"versionCode": "7"})", R"({"mainMd5": 1})"}) {
    EXPECT_THROW(ObbConfigs::Parse(bad), std::runtime_error) << bad;
  }
}

}  // namespace
