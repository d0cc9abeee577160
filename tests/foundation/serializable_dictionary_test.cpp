#include "foundation/serializable_dictionary.h"

#include <gtest/gtest.h>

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

}  // namespace
