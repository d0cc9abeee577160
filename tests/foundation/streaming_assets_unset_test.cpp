#include "foundation/streaming_assets.h"

#include <gtest/gtest.h>

#include "base/host_config.h"
#include "support/temp_dir.h"

namespace {

using Halcyra::StreamingAssets;

TEST(StreamingAssets, WithoutAnIndexEveryOperationFails) {
  testing_support::TempDir package;
  base::HostConfig::Current().Set("application.streamingAssetsPath", package.path().string());
  EXPECT_THROW(StreamingAssets::Existed("a"), std::runtime_error);
  package.Write("StreamAssetsFile.txt", "");
  EXPECT_THROW(StreamingAssets::ReadAllText("a"), std::runtime_error) << "set-up is not retried";
  EXPECT_THROW(StreamingAssets::FileByteOffset(), std::runtime_error);
}

}  // namespace
