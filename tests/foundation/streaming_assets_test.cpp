#include "foundation/streaming_assets.h"

#include <gtest/gtest.h>

#include "base/host_config.h"
#include "foundation/streaming_assets_packer.h"
#include "support/temp_dir.h"

namespace {

using Halcyra::StreamingAssets;

// The class reads its index once per run, so this program sets up one package for all its checks.
TEST(StreamingAssets, ServesThePackageFolderOfTheApplication) {
  testing_support::TempDir package;
  package.Write("HalcyraDeploy/agent/logo.png", std::string(100, 'p'));
  package.Write("ObbConfig.txt", "obb=1");
  Halcyra::StreamingAssetsPacker::Pack(package.path(), {16, true});
  base::HostConfig::Current().Set("application.streamingAssetsPath", package.path().string());

  EXPECT_EQ(StreamingAssets::FileByteOffset(), 16);
  EXPECT_TRUE(StreamingAssets::Existed("HalcyraDeploy\\agent\\logo.png"));
  EXPECT_EQ(StreamingAssets::ReadAllBytes("HalcyraDeploy/agent/logo.png")->size(), 100u);
  EXPECT_EQ(StreamingAssets::ReadAllText("ObbConfig.txt"), "obb=1");
  EXPECT_EQ(StreamingAssets::ReadAllBytes("missing.txt"), std::nullopt);
  EXPECT_EQ(StreamingAssets::GetPhysicPath("ObbConfig.txt").rfind(package.path().string() + "/", 0), 0u);
  EXPECT_EQ(StreamingAssets::FindFileStartWith("Obb"), "ObbConfig.txt");

  package.Write("StreamAssetsFile.txt", "{}");
  EXPECT_TRUE(StreamingAssets::Existed("ObbConfig.txt")) << "the index is not reread";
}

}  // namespace
