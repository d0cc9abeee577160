/*
 * Writes bundle records to bytes and reads them back, then feeds the reader duplicates, a null
 * name, a foreign type and plain text to show that bad input throws instead of giving a partial
 * list. The same records supply the md5 values for the version hash, whose expected texts are
 * worked out by hand.
 */
#include "assets/bundle_file_info.h"

#include <gtest/gtest.h>

#include "assets/asset_bundle_manifest_extension.h"
#include "base/nrbf.h"
#include "engine/assets/asset_bundle_manifest.h"

namespace Halcyra {
namespace {

TEST(BundleFileInfoTest, WrittenRecordsReadBackByBundleName) {
  BundleFileInfo info = BundleFileInfo::Read(BundleFileInfo::Write({{"ui/login", 120, "abc"}, {"lua", 7, ""}}));
  ASSERT_EQ(info.Count(), 2u);
  EXPECT_EQ(info.Find("ui/login")->size, 120);
  EXPECT_EQ(info.Find("ui/login")->md5, "abc");
  EXPECT_EQ(info.Find("lua")->md5, "");
  // Lookup is case-sensitive, and an unknown name gives null.
  EXPECT_EQ(info.Find("UI/login"), nullptr);
}

TEST(BundleFileInfoTest, ReadFailsAsAWhole) {
  EXPECT_THROW(BundleFileInfo::Read(BundleFileInfo::Write({{"a", 1, "x"}, {"a", 2, "y"}})), std::invalid_argument);
  // Even two identical records count as duplicates.
  EXPECT_THROW(BundleFileInfo({{"a", 1, "x"}, {"a", 1, "x"}}), std::invalid_argument);
  base::nrbf::ClassSpec other{BundleFileInfo::kDataTypeName,
                              {{"bundleName", base::nrbf::MemberKind::String},
                               {"size", base::nrbf::MemberKind::Int32},
                               {"md5", base::nrbf::MemberKind::String}}};
  // The type name and members are right, so the null in the first field alone causes the error.
  auto nullName = base::nrbf::WriteClassArray(other, "L", {{{std::monostate{}, 1, std::string("m")}}});
  EXPECT_THROW(BundleFileInfo::Read(nullName), base::nrbf::FormatError);
  other.typeName = "Halcyra.Other";
  EXPECT_THROW(BundleFileInfo::Read(base::nrbf::WriteClassArray(other, "L", {})), base::nrbf::FormatError);
  const std::string text = "not serialised";
  EXPECT_THROW(BundleFileInfo::Read(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())),
               base::nrbf::FormatError);
}

TEST(BundleFileInfoTest, VersionHashesTheMd5OfEveryBundleAndVariantsTwice) {
  // An empty manifest leaves the start value 397, written as hexadecimal with at least four
  // digits.
  EXPECT_EQ(AssetBundleManifestExtension::CalculateVersion(engine::AssetBundleManifest(), nullptr), "018D");
  engine::AssetBundleManifest one({{"a", "abc", {}}}, {});
  BundleFileInfo info({{"a", 3, "abc"}});
  // 31FCB is 397 * 397 xor 96354, and 96354 is 97 * 31 * 31 + 98 * 31 + 99 over the letters of
  // "abc".
  EXPECT_EQ(AssetBundleManifestExtension::CalculateVersion(one, &info), "31FCB");
  EXPECT_EQ(AssetBundleManifestExtension::CalculateVersion(one, nullptr), "267A9");  // 397 * 397, the empty md5 hashing to 0
  // Starting from 397, a, t.hd and t.hd again as a variant each multiply by 397.
  engine::AssetBundleManifest variants({{"a", "", {}}, {"t.hd", "", {}}}, {"t.hd"});
  EXPECT_EQ(AssetBundleManifestExtension::CalculateVersion(variants, nullptr), "C89D6D91");  // 397^4 wraps negative
}

}  // namespace
}  // namespace Halcyra
