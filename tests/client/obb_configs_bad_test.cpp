/*
 * Packs a settings file holding broken JSON, points the host config at it, and checks that three
 * calls depending on the settings fall back to defaults while the console receives a single error.
 */
#include <gtest/gtest.h>

#include "base/host_config.h"
#include "client/obb_configs.h"
#include "client/obb_controller.h"
#include "engine/core/console.h"
#include "foundation/streaming_assets_packer.h"
#include "support/temp_dir.h"

namespace {

TEST(ObbConfigsBadFileTest, AMalformedFileIsReportedOnceAndGivesDefaults) {
  testing_support::TempDir package;
  package.Write("ObbConfig.txt", R"({"versionCode": 7,)");
  Halcyra::StreamingAssetsPacker::Pack(package.path(), {});
  base::HostConfig::Current().Clear();
  base::HostConfig::Current().Set("application.streamingAssetsPath", package.path().string());
  base::HostConfig::Current().Set("application.identifier", "org.example.game");
  auto console = std::make_shared<engine::CaptureSink>();
  engine::Console::Instance().AddSink(console);

  EXPECT_EQ(Vesk::ObbConfigs::VersionCode(), 0);
  EXPECT_EQ(Vesk::ObbController::GetFileSize(Vesk::ObbController::FileType::Patch), 0);
  // Default version 0 shows up in the name as main.0; no device.externalStorageDirectory is set
  // here, so the path starts at /storage/emulated/0.
  EXPECT_EQ(Vesk::ObbController::GetStorageLocation(Vesk::ObbController::FileType::Main),
            "/storage/emulated/0/Android/obb/org.example.game/main.0.org.example.game.obb");
  const auto errors = console->messages(engine::LogType::Error);
  // Three calls came before this count, so one error proves the failed read is not reported again.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("ObbConfig.txt"), std::string::npos) << errors[0];

  engine::Console::Instance().RemoveSink(console);
  base::HostConfig::Current().Clear();
}

}  // namespace
