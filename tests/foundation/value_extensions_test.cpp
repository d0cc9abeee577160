#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "foundation/collection_extensions.h"
#include "foundation/color_extensions.h"
#include "foundation/endian.h"
#include "foundation/vector_extensions.h"

namespace {

using engine::Color;
using namespace Halcyra;

TEST(ColorExtensions, LuminanceClampLerpAndAlpha) {
  EXPECT_NEAR(ColorExtensions::Luminance(Color(1, 1, 1, 0)), 1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(ColorExtensions::Luminance(Color(1, 0, 0, 1)), 0.3f);

  const float inf = std::numeric_limits<float>::infinity();
  Color clamped = ColorExtensions::Clamp(Color(std::nanf(""), -inf, inf, 1.5f));
  EXPECT_EQ(clamped.r, 0.0f);
  EXPECT_EQ(clamped.g, 0.0f);
  EXPECT_EQ(clamped.b, 1.0f);
  EXPECT_EQ(clamped.a, 1.0f);

  Color lerped = ColorExtensions::LerpRGB(Color(0, 0, 0, 0.25f), Color(1, 0.5f, 1, 1), 2.0f);
  EXPECT_EQ(lerped.r, 1.0f);
  EXPECT_EQ(lerped.g, 0.5f);
  EXPECT_EQ(lerped.a, 0.25f) << "alpha of the first colour";

  std::vector<Color> colours = {Color(1, 0, 0, 1), Color(0, 1, 0, 1)};
  ColorExtensions::SetAlpha(colours, 0.5f);
  EXPECT_EQ(colours[0].a, 0.5f);
  EXPECT_EQ(colours[1].a, 0.5f);
  EXPECT_EQ(ColorExtensions::SetAlpha(Color(1, 1, 1, 1), 0).a, 0.0f);
}

TEST(VectorExtensions, ParsesBracketedNumbersInTheCLocale) {
  engine::Vector3 round = Vector3Extensions::Parse("(1.5, -2, 3e1)");
  EXPECT_EQ(round.x, 1.5f);
  EXPECT_EQ(round.y, -2.0f);
  EXPECT_EQ(round.z, 30.0f);
  engine::Vector3 square = Vector3Extensions::Parse("[1.5,-2,  3e1 ]");
  EXPECT_EQ(square.x, round.x);
  EXPECT_EQ(square.z, round.z);
  EXPECT_EQ(Vector2Extensions::Parse("(+4, 5, 6)").x, 4.0f) << "further parts are ignored";
  engine::Quaternion q = QuaternionExtensions::Parse("(0, 0, 0.5, 1)");
  EXPECT_EQ(q.z, 0.5f);
  EXPECT_EQ(q.w, 1.0f);
  EXPECT_EQ(Vector4Extensions::Parse("(1,2,3,4)").w, 4.0f);

  for (const char* bad :
       {"(1, 2)", "(", "", "(1,,3)", "(1, 2, x)", "(1, 2, 3 4)", "(1,5; 2, 3)", "(+-1, 2, 3)"}) {
    EXPECT_THROW(Vector3Extensions::Parse(bad), std::invalid_argument) << bad;
  }
}

TEST(CollectionExtensions, RemoveDuplicateKeepsFirstOccurrences) {
  std::vector<int> list = {3, 1, 3, 2, 1};
  ListExtensions::RemoveDuplicate(list);
  EXPECT_EQ(list, (std::vector<int>{3, 1, 2}));
  const std::vector<std::string> array = {"b", "a", "b"};
  EXPECT_EQ(ArrayExtensions::RemoveDuplicate(array), (std::vector<std::string>{"b", "a"}));

  auto one = std::make_shared<int>(1);
  std::vector<std::shared_ptr<int>> with_absent = {one, nullptr, one};
  EXPECT_THROW(ListExtensions::RemoveDuplicate(with_absent), std::invalid_argument);
  EXPECT_EQ(with_absent.size(), 3u) << "unchanged on failure";
}

TEST(CollectionExtensions, ShuffleDrawsFromTheWholeRangeWithTheEngineRandom) {
  std::vector<int> items = {0, 1, 2, 3, 4, 5, 6, 7};
  engine::Random::InitState(42);
  std::vector<int> expected = items;
  for (int i = 0; i < 8; ++i) std::swap(expected[i], expected[engine::Random::Range(0, 8)]);
  engine::Random::InitState(42);
  ArrayExtensions::Shuffle(items);
  EXPECT_EQ(items, expected);
  std::vector<int> empty;
  ListExtensions::Shuffle(empty);
}

struct Animal {
  virtual ~Animal() = default;
};
struct Cat : Animal {};

TEST(CollectionExtensions, CastGivesNoneForItemsOfAnotherType) {
  Cat cat;
  Animal animal;
  std::vector<Animal*> animals = {&cat, &animal, nullptr};
  std::vector<Cat*> cats = ArrayExtensions::Cast<Animal, Cat>(animals);
  EXPECT_EQ(cats, (std::vector<Cat*>{&cat, nullptr, nullptr}));
}

TEST(Endian, ReversesBytes) {
  EXPECT_EQ(Endian::ReverseBytes(uint16_t{0x1234}), 0x3412);
  EXPECT_EQ(Endian::ReverseBytes(uint32_t{0x12345678}), 0x78563412u);
  EXPECT_EQ(Endian::ReverseBytes(uint64_t{0x0102030405060708}), 0x0807060504030201u);
}

}  // namespace
