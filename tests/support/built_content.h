#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/host_config.h"
#include "foundation/streaming_assets_packer.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace testing_support {

// Builds the sources under dir/src with halcyra-bundle into dir/out, gives its package folder a
// packed-file index when it has none, then points the host settings at that folder and at
// dir/persistent for persistent data. Header-only: it needs the game library of the test using it.
inline ::testing::AssertionResult BuildContentAndUseIt(const TempDir& dir) {
  std::string output;
  const std::string command =
      std::string(HALCYRA_BUNDLE_TOOL) + " build '" + (dir / "src").string() + "' '" + (dir / "out").string() + "'";
  if (RunCommand(command, output) != 0) return ::testing::AssertionFailure() << output;
  const std::filesystem::path package = dir / "out/StreamingAssets";
  if (!std::filesystem::exists(package / "StreamAssetsFile.txt")) Halcyra::StreamingAssetsPacker::Pack(package, {});
  base::HostConfig::Current().Clear();
  base::HostConfig::Current().Set("application.streamingAssetsPath", package.string());
  base::HostConfig::Current().Set("application.persistentDataPath", (dir / "persistent").string());
  return ::testing::AssertionSuccess();
}

// A test environment that writes its content sources into a temporary folder once, before the first
// test, builds them and points the host at them; the folder goes when the tests end.
class BuiltContentEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    dir_ = std::make_unique<TempDir>();
    WriteSources();
    ASSERT_TRUE(BuildContentAndUseIt(*dir_));
  }
  void TearDown() override { dir_.reset(); }
  // The folder the content was built into.
  std::filesystem::path OutputFolder() const { return *dir_ / "out"; }

 protected:
  virtual void WriteSources() = 0;
  // Writes a source file at a path relative to the sources' root.
  void Source(const std::string& relative, const std::string& bytes) const {
    dir_->Write("src/" + relative, bytes);
  }

 private:
  std::unique_ptr<TempDir> dir_;
};

}  // namespace testing_support
