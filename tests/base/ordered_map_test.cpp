/*
 * Checks a map that iterates in the order in which keys were inserted. Overwriting a value keeps
 * the key's place, while erasing a key and adding it again moves it to the end. Copies must not
 * share entries or index with their source.
 */
#include "base/ordered_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Keys(const base::OrderedMap<std::string, int>& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

TEST(OrderedMap, IteratesInInsertionOrderAcrossErasures) {
  base::OrderedMap<std::string, int> map;
  map["zeta"] = 1;
  map["alpha"] = 2;
  map.TryEmplace("mid", 3);
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"zeta", "alpha", "mid"}));

  EXPECT_TRUE(map.Erase("alpha"));
  EXPECT_FALSE(map.Erase("alpha"));
  map.InsertOrAssign("zeta", 10);  // keeps its place
  map["alpha"] = 4;                // comes back at the end
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"zeta", "mid", "alpha"}));
  EXPECT_EQ(map.At("zeta"), 10);
  EXPECT_EQ(map.TryGet("none"), nullptr);
  EXPECT_THROW(map.At("none"), std::out_of_range);
  // TryEmplace leaves an existing value alone, unlike InsertOrAssign, so "mid" stays 3.
  EXPECT_FALSE(map.TryEmplace("mid", 99).second);
  EXPECT_EQ(map.At("mid"), 3);
}

TEST(OrderedMap, CopiesAreIndependentAndKeepOrder) {
  base::OrderedMap<std::string, int> map;
  map["b"] = 1;
  map["a"] = 2;
  base::OrderedMap<std::string, int> copy = map;
  copy.Erase("b");
  map["c"] = 3;
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(Keys(copy), (std::vector<std::string>{"a"}));
  EXPECT_EQ(copy.Find("a")->second, 2) << "the copy's index points into its own entries";
}

TEST(OrderedMap, EraseByIteratorWhileWalking) {
  base::OrderedMap<int, int> map;
  for (int i = 0; i < 6; ++i) map[i] = i * i;
  for (auto it = map.begin(); it != map.end();) {
    // Erase returns the entry after the removed one, so the walk goes on from there and does not
    // step from an iterator that is gone. Keys 0, 2 and 4 go; 1, 3 and 5 stay.
    it = it->first % 2 == 0 ? map.Erase(it) : std::next(it);
  }
  ASSERT_EQ(map.size(), 3u);
  EXPECT_FALSE(map.Contains(2));
  EXPECT_EQ(map.begin()->first, 1);
}

}  // namespace
