/*
 * Checks the textures TextureMaker builds by turning them into text pictures and comparing these
 * with expected rows. Each shape case holds a callable that makes a texture from two colours. Rows
 * reads the result back pixel by pixel, while ExpectToolTexture checks the size and settings
 * shared by the sized and one-pixel variants. The remaining tests cover the variants without a
 * size and the exception for sizes below one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine_fixture.h"
#include "render/texture_maker.h"

namespace {

using engine::Color;
using engine::Texture2D;
using Halcyra::TextureMaker;

// '#' marks the foreground; rows are written top row first, as the texture would look.
struct ShapeCase {
  const char* name;
  std::function<std::shared_ptr<Texture2D>(Color fg, Color bg)> make;
  std::vector<std::string> rows;
};

const Color kFg = Color::white;
const Color kBg(0, 0, 0, 0);

std::vector<std::string> Rows(const Texture2D& texture) {
  std::vector<std::string> rows;
  // Row 0 of a texture is its bottom row, so counting down from the last row puts the top row
  // first.
  for (int y = texture.height() - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < texture.width(); ++x) {
      Color pixel = texture.GetPixel(x, y);
      // Colours are compared exactly; a blended or rounded pixel becomes '?', which no expected
      // row contains, so the comparison fails.
      if (pixel == kFg)
        row += '#';
      else if (pixel == kBg)
        row += '.';
      else
        row += '?';
    }
    rows.push_back(row);
  }
  return rows;
}

void ExpectToolTexture(const Texture2D& texture, int size, engine::FilterMode filter) {
  EXPECT_EQ(texture.width(), size);
  EXPECT_EQ(texture.height(), size);
  EXPECT_EQ(texture.format(), engine::TextureFormat::ARGB32);
  EXPECT_EQ(texture.mipmapCount(), 1);
  EXPECT_EQ(texture.filterMode(), filter);
  EXPECT_EQ(texture.wrapMode(), engine::TextureWrapMode::Clamp);
  // Exactly one apply is expected: none would leave the pixels set but not uploaded, a second
  // would repeat the upload.
  EXPECT_EQ(texture.applyCount(), 1) << "uploaded";
}

class TextureMakerTest : public engine_testing::EngineTest {};

TEST_F(TextureMakerTest, ShapesPaintTheirForegroundWhereTheirRuleHolds) {
  // Cross paints where x and y, or x + y and the size, differ by at most the thickness. At size 5
  // and thickness 0, the bottom row has only x = 0, since x + y = 5 would need x = 5. Gray at 1.0
  // equals the white foreground, so it reads as '#'.
  const ShapeCase cases[] = {
      {"Dot",
       [](Color fg, Color bg) { return TextureMaker::Dot(5, fg, bg); },
       {".....", ".###.", ".###.", ".###.", "....."}},
      {"CornerTopLeft",
       [](Color fg, Color bg) { return TextureMaker::CornerTopLeft(5, fg, bg); },
       {"##...", "##...", ".....", ".....", "....."}},
      {"CornerTopRight",
       [](Color fg, Color bg) { return TextureMaker::CornerTopRight(5, fg, bg); },
       {"...##", "...##", ".....", ".....", "....."}},
      {"CornerBottomLeft",
       [](Color fg, Color bg) { return TextureMaker::CornerBottomLeft(5, fg, bg); },
       {".....", ".....", ".....", "##...", "##..."}},
      {"CornerBottomRight",
       [](Color fg, Color bg) { return TextureMaker::CornerBottomRight(5, fg, bg); },
       {".....", ".....", ".....", "...##", "...##"}},
      {"Cross",
       [](Color fg, Color bg) { return TextureMaker::Cross(5, 0, fg, bg); },
       {".#..#", "..##.", "..##.", ".#..#", "#...."}},
      {"Cross thick",
       [](Color fg, Color bg) { return TextureMaker::Cross(4, 1, fg, bg); },
       {"####", ".###", "####", "##.#"}},
      {"Monochromatic", [](Color fg, Color) { return TextureMaker::Monochromatic(2, fg); }, {"##", "##"}},
      {"Gray of a size", [](Color, Color) { return TextureMaker::Gray(3, 1.0f); }, {"###", "###", "###"}},
  };
  for (const ShapeCase& shape : cases) {
    SCOPED_TRACE(shape.name);
    std::shared_ptr<Texture2D> texture = shape.make(kFg, kBg);
    ASSERT_NE(texture, nullptr);
    // The number of rows doubles as the expected size, so a case must list as many rows as the
    // size it passes.
    ExpectToolTexture(*texture, static_cast<int>(shape.rows.size()), engine::FilterMode::Bilinear);
    EXPECT_EQ(Rows(*texture), shape.rows);
  }
}

TEST_F(TextureMakerTest, GrayAndMonochromaticWithoutASizeAreOnePointFilteredPixel) {
  // Eight-bit channels hold 0.2 exactly as 51/255, but 0.5 would be 127.5/255, so the checks allow
  // one step of 1/255.
  for (float grey : {0.2f, 0.5f}) {
    std::shared_ptr<Texture2D> texture = TextureMaker::Gray(grey);
    ExpectToolTexture(*texture, 1, engine::FilterMode::Point);
    Color pixel = texture->GetPixel(0, 0);
    EXPECT_NEAR(pixel.r, grey, 1.0f / 255);
    EXPECT_NEAR(pixel.g, grey, 1.0f / 255);
    EXPECT_NEAR(pixel.b, grey, 1.0f / 255);
    EXPECT_EQ(pixel.a, 1.0f);
  }
  std::shared_ptr<Texture2D> red = TextureMaker::Monochromatic(Color(1, 0, 0, 0.5f));
  ExpectToolTexture(*red, 1, engine::FilterMode::Point);
  EXPECT_NEAR(red->GetPixel(0, 0).a, 0.5f, 1.0f / 255);
  EXPECT_EQ(red->GetPixel(0, 0).r, 1.0f);
}

TEST_F(TextureMakerTest, ASizeBelowOneIsRefused) {
  EXPECT_THROW(TextureMaker::Monochromatic(0, kFg), std::invalid_argument);
  EXPECT_THROW(TextureMaker::Gray(0, 0.5f), std::invalid_argument);
  EXPECT_THROW(TextureMaker::Dot(-3, kFg, kBg), std::invalid_argument);
  EXPECT_THROW(TextureMaker::Cross(0, 1, kFg, kBg), std::invalid_argument);
}

}  // namespace
