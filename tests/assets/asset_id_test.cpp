/*
 * Pins down AssetID as a pair of optional names: its text form, emptiness, equality, hash and
 * loading from saved fields. An absent name and an empty one both make an identifier empty and
 * hash to 0, yet they compare as different. Loading removes that difference by turning absent
 * names into empty texts.
 */
#include "assets/asset_id.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>

#include "assets/asset_type_attribute.h"

namespace {

using Halcyra::AssetID;

TEST(AssetID, TextFormJoinsTheNamesWithAColonAndBlank) {
  EXPECT_EQ(AssetID("ui", "Button").ToString(), "ui: Button");
  EXPECT_EQ(AssetID(std::nullopt, std::nullopt).ToString(), ": ");
  EXPECT_EQ(AssetID(" ui ", "A/B.prefab").AssetName(), "A/B.prefab") << "kept as given";
}

TEST(AssetID, EmptyWhenEitherNameIsAbsentOrEmpty) {
  struct Case {
    AssetID id;
    bool empty;
  };
  const Case cases[] = {
      {AssetID("", "x"), true},          {AssetID("x", ""), true},
      {AssetID(std::nullopt, "x"), true}, {AssetID("x", std::nullopt), true},
      {AssetID::Empty, true},            {AssetID("x", "y"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.id.IsEmpty(), c.empty) << c.id.ToString();
}

TEST(AssetID, AbsentDiffersFromEmptyAndCaseMatters) {
  AssetID absent(std::nullopt, std::nullopt);
  EXPECT_TRUE(absent.IsEmpty());
  EXPECT_FALSE(absent.Equals(AssetID::Empty));
  EXPECT_EQ(absent.GetHashCode(), AssetID::Empty.GetHashCode()) << "both hash to 0, yet differ";
  EXPECT_NE(AssetID("A", "x"), AssetID("a", "x"));
  EXPECT_EQ(AssetID("a", "x"), AssetID(std::string("a"), std::string("x")));
}

TEST(AssetID, HashIsTheExclusiveOrOfTheNameHashes) {
  // The hash of a text multiplies by 31 and adds the next character: "a" is 97, "ab" is 97 * 31 +
  // 98 = 3105, and "abc" is 3105 * 31 + 99 = 96354. An absent name adds nothing.
  EXPECT_EQ(AssetID("a", "ab").GetHashCode(), 97 ^ 3105);
  EXPECT_EQ(AssetID("abc", std::nullopt).GetHashCode(), 96354);
  AssetID x("x", "x");
  AssetID y("y", "y");
  // Equal names cancel out under exclusive or, so such identifiers all collide at 0 and sets rely
  // on equality.
  EXPECT_EQ(x.GetHashCode(), 0);
  EXPECT_EQ(y.GetHashCode(), 0);
  std::unordered_set<AssetID> keys{x, y, x};
  EXPECT_EQ(keys.size(), 2u) << "colliding identifiers stay distinct keys";
}

TEST(AssetID, SavedAsTwoTextFieldsThatLoadAsTexts) {
  const engine::RecordInfo& record = AssetID::StaticRecord();
  ASSERT_EQ(record.fields.size(), 2u);
  EXPECT_EQ(record.fields[0].name, "bundleName");
  EXPECT_EQ(record.fields[1].name, "assetName");
  EXPECT_EQ(record.fields[0].type->kind, engine::FieldKind::String);

  AssetID loaded;  // absent names, as a field starts before its data is read
  *static_cast<std::string*>(record.fields[0].address(&loaded)) = "ui";
  // Only the bundle name was filled in, so this step has to supply the missing asset name.
  record.afterLoad(&loaded);
  EXPECT_EQ(loaded, AssetID("ui", "")) << "a name left out of the data loads as the empty text";
  EXPECT_FALSE(loaded.IsBundleNameAbsent());
}

TEST(AssetTypeAttribute, CarriesItsTypeDescriptor) {
  Halcyra::AssetTypeAttribute attribute(typeid(AssetID));
  EXPECT_EQ(attribute.AssetType(), std::type_index(typeid(AssetID)));
}

}  // namespace
