// The atlas and font payloads: what they give, and the reason for each bad one.
#include "widgets/ui_asset_decoders.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace widgets {
namespace {

// Two sprites share the name "button" on purpose, with different rectangles, so the lookup has to
// show which of the duplicates it returns.
TEST(UIAssetDecodersTest, AnAtlasHoldsItsSpritesInOrderAndFindsTheFirstOfAName) {
  const auto atlas = DecodeAtlas(R"({"name": "common", "texture": null, "sprites": [
      {"name": "button", "rect": [0, 32, 64, 32], "border": [4, 5, 6, 7], "padding": [1, 2, 3, 4]},
      {"name": "icon", "rect": [64, 0, 16, 16]},
      {"name": "button", "rect": [0, 0, 2, 2]}]})");
  EXPECT_EQ(atlas->name(), "common");
  EXPECT_EQ(atlas->texture(), nullptr);
  ASSERT_EQ(atlas->sprites().size(), 3u);
  const UISpriteData* button = atlas->GetSprite("button");
  ASSERT_NE(button, nullptr);
  // 32 is the y of the first "button"; the later duplicate has 0 and stays in the list of three.
  EXPECT_EQ(button->y, 32);
  // Top is the fourth number of "border" and right the third of "padding"; distinct numbers in
  // each list expose a swapped order.
  EXPECT_EQ(button->borderTop, 7);
  EXPECT_EQ(button->paddingRight, 3);
  EXPECT_EQ(atlas->GetSprite("icon")->paddingLeft, 0);
  // Names match by exact case, and an unknown name gives null.
  EXPECT_EQ(atlas->GetSprite("Icon"), nullptr);
  EXPECT_EQ(DecodeAtlas("{}")->sprites().size(), 0u);
  EXPECT_EQ(DecodeFont(R"({"name": "Serif"})")->name(), "Serif");
  EXPECT_EQ(DecodeFont("{}")->name(), "");
  EXPECT_FALSE(DecodeFont("{}")->dynamic());
  EXPECT_TRUE(DecodeFont(R"({"dynamic": true})")->dynamic());
}

TEST(UIAssetDecodersTest, BadPayloadsNameWhatIsWrong) {
  // Each payload is paired with a fragment its error must contain. 4294967296 is 2^32, which would
  // turn into 0 if it were cut to 32 bits, so it must be refused rather than wrapped.
  const std::pair<const char*, const char*> cases[] = {
      {"[]", "not a JSON object"},
      {"{", "not a JSON object"},
      {R"({"sprites": {}})", "\"sprites\" must be a list"},
      {R"({"sprites": [3]})", "sprite 0 must be an object"},
      {R"({"sprites": [{"rect": [0, 0, 1, 1]}]})", "sprite 0 needs its \"name\""},
      {R"({"sprites": [{"name": "a"}]})", "sprite 0 needs its \"rect\""},
      {R"({"sprites": [{"name": "a", "rect": [0, 0, 1]}]})", "\"rect\" must be a list of 4 numbers"},
      {R"({"sprites": [{"name": "a", "rect": [0, 0, 1.5, 1]}]})", "whole, non-negative pixel counts"},
      {R"({"sprites": [{"name": "a", "rect": [0, 0, 1, 1], "border": [0, -1, 0, 0]}]})",
       "whole, non-negative"},
      {R"({"sprites": [{"name": "a", "rect": [0, 0, 1, 4294967296]}]})", "whole, non-negative"},
      {R"({"name": 4})", "\"name\" must be a text"},
      {R"({"texture": {"$bundle": "nowhere", "$asset": "x"}})", "the atlas texture is not available"},
  };
  for (const auto& [payload, reason] : cases) {
    try {
      DecodeAtlas(payload);
      // Reached only when the decoder accepted a bad payload. An exception that is not a
      // runtime_error isn't caught below and fails the test as well.
      ADD_FAILURE() << payload;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << payload << ": " << error.what();
    }
  }
  EXPECT_THROW(DecodeFont(R"({"name": []})"), std::runtime_error);
  // The number 1 does not pass for true: the flag must be a JSON boolean.
  EXPECT_THROW(DecodeFont(R"({"dynamic": 1})"), std::runtime_error);
}

}  // namespace
}  // namespace widgets
