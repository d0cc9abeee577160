#include "foundation/serializable_dictionary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using StringToInt = Halcyra::SerializableDictionary<std::string, int>;

TEST(SerializableDictionary, StoresInEnumerationOrderAndLoadsBackEqual) {
  StringToInt map;
  map["walk"] = 1;
  map["attack"] = 2;
  map["idle"] = 3;
  map.OnBeforeSerialize();
  EXPECT_EQ(map._keys, (std::vector<std::string>{"walk", "attack", "idle"}));
  EXPECT_EQ(map._values, (std::vector<int>{1, 2, 3}));

  StringToInt loaded;
  loaded._keys = map._keys;
  loaded._values = map._values;
  loaded.OnAfterDeserialize();
  EXPECT_TRUE(loaded._keys.empty());
  EXPECT_TRUE(loaded._values.empty());
  ASSERT_EQ(loaded.size(), 3u);
  std::vector<std::string> order;
  for (const auto& [key, value] : loaded) order.push_back(key);
  EXPECT_EQ(order, map._keys) << "enumeration follows the stored order";
  int value = 0;
  EXPECT_TRUE(loaded.TryGetValue("attack", value));
  EXPECT_EQ(value, 2);
  EXPECT_FALSE(loaded.TryGetValue("run", value));
}

TEST(SerializableDictionary, LoadIgnoresPairsPastTheShorterList) {
  Halcyra::SerializableDictionary<int, float> map;
  map._keys = {1, 2, 3};
  map._values = {0.5f, 1.5f};
  map.OnAfterDeserialize();
  EXPECT_EQ(map.size(), 2u);
  EXPECT_FALSE(map.Contains(3));
}

TEST(SerializableDictionary, ADuplicateKeyStopsTheRebuildThere) {
  Vitrel::SerializableDictionary<int, int> map;
  map[99] = 99;
  map._keys = {1, 2, 1, 3};
  map._values = {10, 20, 30, 40};
  EXPECT_THROW(map.OnAfterDeserialize(), std::invalid_argument);
  EXPECT_EQ(map.size(), 2u) << "the pairs before the duplicate are in, the old content is gone";
  EXPECT_EQ(map.At(2), 20);
  EXPECT_EQ(map._keys.size(), 4u) << "the lists stay as loaded";
}

// A named dictionary class as components declare them.
class IntDic : public Halcyra::SerializableDictionary<std::string, int32_t> {};

TEST(SerializableDictionary, SavedFormIsTheTwoListsWithTheirHooks) {
  const engine::RecordInfo& record = *engine::FieldTypeFor<IntDic>().record();
  ASSERT_EQ(record.fields.size(), 2u);
  EXPECT_EQ(record.fields[0].name, "_keys");
  EXPECT_EQ(record.fields[1].name, "_values");
  EXPECT_EQ(record.fields[1].type->element->kind, engine::FieldKind::Int);

  IntDic dictionary;
  auto& keys = *static_cast<std::vector<std::string>*>(record.fields[0].address(&dictionary));
  auto& values = *static_cast<std::vector<int32_t>*>(record.fields[1].address(&dictionary));
  keys = {"hp", "mp"};
  values = {100, 50};
  record.afterLoad(&dictionary);
  EXPECT_EQ(dictionary.At("mp"), 50);
  EXPECT_TRUE(dictionary._keys.empty());
  record.beforeStore(&dictionary);
  EXPECT_EQ(dictionary._keys, (std::vector<std::string>{"hp", "mp"}));

  using VitrelDictionary = Vitrel::SerializableDictionary<int32_t, float>;
  EXPECT_EQ(VitrelDictionary::StaticRecord().name, "Vitrel.SerializableDictionary");
}

}  // namespace
