/*
 * Builds packages with the tool named by HALCYRA_BUNDLE_TOOL and reads them back through
 * StreamingAssetsPackage, so the writer and the reader of the package index are checked against
 * each other. The parameterized test builds the same source tree under several index options, then
 * checks the index fields, the streamed files and finally the manifest bundle at the offset the
 * index gives. A plain test covers builds that must fail.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "engine/assets/bundle_archive.h"
#include "foundation/streaming_assets_package.h"
#include "support/temp_dir.h"

namespace {
namespace fs = std::filesystem;
using Halcyra::StreamingAssetsPackage;
using testing_support::TempDir;

// Appends to output instead of replacing it, so a caller that runs the tool twice with one string
// clears it in between. Returns -1 when the pipe cannot be opened or the command did not exit
// normally.
int RunTool(const std::string& arguments, std::string* output) {
  std::string command = std::string(HALCYRA_BUNDLE_TOOL) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  std::array<char, 4096> buffer;
  size_t got = 0;
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output->append(buffer.data(), got);
  int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct IndexCase {
  std::string options;
  int32_t byteOffset;
  bool usePathMap;
};

class PackageIndex : public testing::TestWithParam<IndexCase> {};

TEST_P(PackageIndex, StreamingAssetsReadThePackageTheToolWrites) {
  TempDir dir;
  dir.Write("src/bundles/UI/Common/logo.png", "logo bytes");
  dir.Write("src/streaming/HalcyraDeploy/agent/logo.png", std::string(100, 'L'));
  dir.Write("src/streaming/ObbConfig.txt", "main=1");
  std::string output;
  ASSERT_EQ(RunTool("build '" + (dir / "src").string() + "' '" + (dir / "out").string() + "' " + GetParam().options,
                    &output),
            0)
      << output;

  StreamingAssetsPackage package = StreamingAssetsPackage::Open((dir / "out/StreamingAssets").string());
  EXPECT_EQ(package.Index().byteOffset, GetParam().byteOffset);
  EXPECT_EQ(package.Index().usePathMap, GetParam().usePathMap);
  EXPECT_EQ(package.ReadAllText("ObbConfig.txt"), "main=1");
  // The file was written under forward slashes, so this lookup also shows that backslashes name
  // the same entry.
  EXPECT_EQ(package.ReadAllBytes("HalcyraDeploy\\agent\\logo.png")->size(), 100u);
  EXPECT_FALSE(package.Existed("StreamAssetsFile.txt")) << "the index does not list itself";

  // The manifest bundle opens at the offset the index gives, wherever the map put it.
  std::string physical = package.GetPhysicPath("AssetBundle/AssetBundle");
  std::string error;
  EXPECT_NE(engine::BundleArchive::OpenFile(physical, static_cast<uint64_t>(package.Index().byteOffset), &error),
            nullptr)
      << error;
  // Without the path map the physical path is the logical path below StreamingAssets; with the map
  // the two must differ.
  EXPECT_EQ(physical == (dir / "out/StreamingAssets/AssetBundle/AssetBundle").string(), !GetParam().usePathMap);
}

INSTANTIATE_TEST_SUITE_P(HalcyraBundle, PackageIndex,
                         testing::Values(IndexCase{"", 0, false}, IndexCase{"--byte-offset 16 --use-path-map", 16, true},
                                         IndexCase{"--byte-offset 7", 7, false}));

TEST(HalcyraBundlePackageIndex, RefusesStreamingFilesWithNonAsciiPaths) {
  TempDir dir;
  dir.Write("src/streaming/caf\xc3\xa9.txt", "x");
  std::string output;
  EXPECT_NE(RunTool("build '" + (dir / "src").string() + "' '" + (dir / "out").string() + "'", &output), 0);
  EXPECT_NE(output.find("not ASCII"), std::string::npos) << output;
  // The refused build must not leave even an empty output folder.
  EXPECT_FALSE(fs::exists(dir / "out"));
  output.clear();
  EXPECT_NE(RunTool("build '" + (dir / "src").string() + "' '" + (dir / "out").string() + "' --byte-offset -1", &output), 0);
}

}  // namespace
