#include "foundation/streaming_assets.h"

#include <memory>

#include <gtest/gtest.h>

#include "base/host_config.h"
#include "engine/core/console.h"
#include "support/temp_dir.h"

namespace {

TEST(StreamingAssets, WithoutAPackageFolderReportsItAndEveryOperationFails) {
  testing_support::TempDir dir;
  base::HostConfig::Current().Set("application.streamingAssetsPath", (dir / "missing").string());
  auto console = std::make_shared<engine::CaptureSink>();
  engine::Console::Instance().AddSink(console);
  EXPECT_THROW(Halcyra::StreamingAssets::Existed("a"), std::runtime_error);
  EXPECT_EQ(console->messages(engine::LogType::Error), std::vector<std::string>{"Can not get assetManager."});
  EXPECT_THROW(Halcyra::StreamingAssets::GetPhysicPath("a"), std::runtime_error);
  EXPECT_EQ(console->messages(engine::LogType::Error).size(), 1u) << "set-up runs once";
  engine::Console::Instance().RemoveSink(console);
}

}  // namespace
