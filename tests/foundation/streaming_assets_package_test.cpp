#include "foundation/streaming_assets_package.h"

#include <gtest/gtest.h>

#include "foundation/streaming_assets_packer.h"
#include "support/temp_dir.h"

namespace {

using Halcyra::StreamingAssetsPackage;
using Halcyra::StreamingAssetsPacker;
using testing_support::TempDir;

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

struct PackCase {
  int32_t byteOffset;
  bool usePathMap;
};

class PackedPackage : public testing::TestWithParam<PackCase> {};

TEST_P(PackedPackage, ServesEveryFileAfterItsLeadingBytes) {
  TempDir package;
  const std::string hundred(100, 'h');
  package.Write("HalcyraDeploy/agent/logo.png", hundred);
  package.Write("AssetBundle/version.txt", "1.0.3");
  package.Write("ObbConfig.txt", "");
  StreamingAssetsPacker::Pack(package.path(), {GetParam().byteOffset, GetParam().usePathMap});

  StreamingAssetsPackage reader = StreamingAssetsPackage::Open(package.path().string());
  EXPECT_EQ(reader.Index().byteOffset, GetParam().byteOffset);
  EXPECT_EQ(reader.Index().usePathMap, GetParam().usePathMap);
  ASSERT_EQ(reader.Index().pathMap.size(), 3u);
  EXPECT_EQ(reader.Index().pathMap.begin()->first, "AssetBundle/version.txt") << "entries in path order";
  EXPECT_EQ(reader.ReadAllBytes("HalcyraDeploy\\agent\\logo.png"), Bytes(hundred));
  EXPECT_EQ(reader.ReadAllText("AssetBundle\\version.txt"), "1.0.3");
  EXPECT_TRUE(reader.Existed("ObbConfig.txt"));
  EXPECT_EQ(reader.ReadAllBytes("ObbConfig.txt"), std::vector<uint8_t>());
  EXPECT_EQ(reader.FindFileStartWith("HalcyraDeploy\\"), "HalcyraDeploy/agent/logo.png");

  std::string physical = reader.GetPhysicPath("HalcyraDeploy/agent/logo.png");
  EXPECT_EQ(std::filesystem::file_size(physical), 100u + static_cast<uint32_t>(GetParam().byteOffset));
  if (GetParam().usePathMap) {
    EXPECT_NE(physical, package.path().string() + "/HalcyraDeploy/agent/logo.png");
    EXPECT_FALSE(std::filesystem::exists(package / "HalcyraDeploy/agent/logo.png"));
  } else {
    EXPECT_EQ(physical, package.path().string() + "/HalcyraDeploy/agent/logo.png");
  }
}

INSTANTIATE_TEST_SUITE_P(OffsetsAndMaps, PackedPackage,
                         testing::Values(PackCase{0, false}, PackCase{16, false}, PackCase{0, true},
                                         PackCase{16, true}));

TEST(StreamingAssetsPackage, UnlistedPathsGiveEmptyResultsAndListedFailuresThrow) {
  TempDir package;
  package.Write(
      "StreamAssetsFile.txt",
      R"({"usePathMap": false, "byteOffset": 4, "_pathMapKeys": ["short.bin", "gone.bin", "bin/b", "bin/a"],
                    "_pathMapValues": ["", "", "", ""]})");
  package.Write("short.bin", "abc");
  package.Write("unlisted.txt", "not served");
  package.Write("bin/a", "0123a");
  package.Write("bin/b", "0123b");
  StreamingAssetsPackage reader = StreamingAssetsPackage::Open(package.path().string());

  EXPECT_FALSE(reader.Existed("unlisted.txt"));
  EXPECT_EQ(reader.ReadAllText("unlisted.txt"), "");
  EXPECT_EQ(reader.ReadAllBytes("unlisted.txt"), std::nullopt);
  EXPECT_EQ(reader.GetPhysicPath("unlisted.txt"), "");
  EXPECT_EQ(reader.FindFileStartWith("nothing"), "");
  EXPECT_EQ(reader.FindFileStartWith("bin/"), "bin/b") << "first in index order, not in name order";
  EXPECT_EQ(reader.ReadAllText("bin/a"), "a");
  EXPECT_THROW(reader.ReadAllBytes("short.bin"), std::runtime_error) << "shorter than its leading bytes";
  EXPECT_THROW(reader.ReadAllText("gone.bin"), std::runtime_error) << "listed but missing";
}

TEST(StreamingAssetsPackage, MappedNamesNeverLeaveThePackage) {
  TempDir outside;
  outside.Write("secret.txt", "secret");
  outside.Write(
      "package/StreamAssetsFile.txt",
      R"({"usePathMap": true, "_pathMapKeys": ["a", "b"], "_pathMapValues": ["../secret.txt", "/etc/passwd"]})");
  StreamingAssetsPackage reader = StreamingAssetsPackage::Open((outside / "package").string());
  EXPECT_THROW(reader.ReadAllBytes("a"), std::runtime_error);
  EXPECT_THROW(reader.ReadAllBytes("b"), std::runtime_error);
}

TEST(StreamingAssetsPackage, PhysicalPathsOfUnsafeNamesAreEmpty) {
  TempDir outside;
  outside.Write("secret.txt", "secret");
  outside.Write("mapped/StreamAssetsFile.txt", R"({"usePathMap": true, "_pathMapKeys": ["a", "b", "c"],
                                                  "_pathMapValues": ["../secret.txt", "/etc/passwd", "in/c"]})");
  outside.Write("plain/StreamAssetsFile.txt",
                R"({"_pathMapKeys": ["../secret.txt", "in/d"], "_pathMapValues": ["", ""]})");
  StreamingAssetsPackage mapped = StreamingAssetsPackage::Open((outside / "mapped").string());
  EXPECT_EQ(mapped.GetPhysicPath("a"), "");
  EXPECT_EQ(mapped.GetPhysicPath("b"), "");
  EXPECT_EQ(mapped.GetPhysicPath("c"), (outside / "mapped").string() + "/in/c");
  StreamingAssetsPackage plain = StreamingAssetsPackage::Open((outside / "plain").string());
  EXPECT_EQ(plain.GetPhysicPath("../secret.txt"), "");
  EXPECT_EQ(plain.GetPhysicPath("..\\secret.txt"), "");
  EXPECT_EQ(plain.GetPhysicPath("in\\d"), (outside / "plain").string() + "/in/d");
}

TEST(StreamingAssetsPackage, IndexTextRules) {
  struct Case {
    std::string text;
    size_t entries;  // or npos when opening fails
  };
  const std::vector<Case> cases = {
      {"", 0},
      {"{}", 0},
      {R"({"_pathMapKeys": ["a", "b", "c"], "_pathMapValues": ["1", "2"]})", 2},
      {R"({"_pathMapKeys": ["a", "a"], "_pathMapValues": ["1", "2"]})", std::string::npos},
      {"{not json", std::string::npos},
      {" ", std::string::npos},
      {R"({"byteOffset": -1})", std::string::npos},
      {R"({"byteOffset": 1e999})", std::string::npos},
      {R"({"usePathMap": 1})", std::string::npos},
      {R"({"_pathMapKeys": "a"})", std::string::npos},
  };
  for (const Case& c : cases) {
    TempDir package;
    package.Write("StreamAssetsFile.txt", c.text);
    if (c.entries == std::string::npos) {
      EXPECT_THROW(StreamingAssetsPackage::Open(package.path().string()), std::runtime_error) << c.text;
    } else {
      EXPECT_EQ(StreamingAssetsPackage::Open(package.path().string()).Index().pathMap.size(), c.entries)
          << c.text;
    }
  }
  TempDir empty;
  EXPECT_THROW(StreamingAssetsPackage::Open(empty.path().string()), std::runtime_error) << "no index file";
}

TEST(StreamingAssetsPackage, TextIsDecodedAsAscii) {
  TempDir package;
  package.Write("StreamAssetsFile.txt", R"({"_pathMapKeys": ["t.txt"], "_pathMapValues": [""]})");
  package.Write("t.txt", "caf\xc3\xa9!");
  EXPECT_EQ(StreamingAssetsPackage::Open(package.path().string()).ReadAllText("t.txt"),
            "caf??"
            "!");
}

TEST(StreamingAssetsPacker, RefusesNonAsciiPathsBeforeChangingAnything) {
  TempDir package;
  package.Write("ok.txt", "ok");
  package.Write("caf\xc3\xa9.txt", "x");
  EXPECT_THROW(StreamingAssetsPacker::Pack(package.path(), {16, true}), std::invalid_argument);
  EXPECT_EQ(TempDir::Read(package / "ok.txt"), "ok");
  EXPECT_FALSE(std::filesystem::exists(package / "StreamAssetsFile.txt"));
  EXPECT_THROW(StreamingAssetsPacker::Pack(package.path(), {-1, false}), std::invalid_argument);
}

}  // namespace
