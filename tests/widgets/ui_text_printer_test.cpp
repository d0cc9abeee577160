// The widget package's text printer: character positions, printed sizes and wrapping, by table.
#include "widgets/ui_text_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace widgets {
namespace {

// Font size 20: narrow characters 10 wide, wide ones 20; lines 24 apart.
TextPrintSettings Settings(int32_t wrapWidth = 0, int32_t spacingX = 0, bool encoding = true) {
  // The values fill the settings in field order. The 4 is the line spacing, so line tops lie 20 +
  // 4 = 24 apart.
  return {20, spacingX, 4, encoding, wrapWidth};
}

// Each printed character as "index:left,bottom-right,top".
std::vector<std::string> Boxes(const PrintedText& printed) {
  std::vector<std::string> boxes;
  // Points come in pairs, two per printed index: the low corner at 2 * i and the high corner at 2
  // * i + 1. Coordinates are cut to whole numbers, which loses nothing at the even sizes used
  // here.
  for (size_t i = 0; i < printed.indices.size(); ++i) {
    const engine::Vector2 low = printed.points[2 * i];
    const engine::Vector2 high = printed.points[2 * i + 1];
    boxes.push_back(std::to_string(printed.indices[i]) + ":" + std::to_string(int(low.x)) + "," +
                    std::to_string(int(low.y)) + "-" + std::to_string(int(high.x)) + "," +
                    std::to_string(int(high.y)));
  }
  return boxes;
}

// The index in a box counts UTF-16 units of the source text, not bytes or printed characters: a
// three-byte character moves the next index by one, a four-byte one by two. Tops start at y = 0
// and go down, so the second line spans -24 to -44.
struct PositionCase {
  const char* text;
  TextPrintSettings settings;
  std::vector<std::string> boxes;
  float width;
  float height;
};

TEST(UITextPrinterTest, CharacterPositionsForATableOfTexts) {
  // Skipped tags still count in the indices: [b] and [FF00FF80] take 3 + 10 units, so the "a"
  // after them is 13. A lone tag still has one line's height, empty text has none, and a lone
  // newline has two lines, 20 + 4 + 20 = 44. The split literals keep the following "a" from being
  // read as part of the hex escape.
  const PositionCase cases[] = {
      {"ab", Settings(), {"0:0,-20-10,0", "1:10,-20-20,0"}, 20, 20},
      {"a\nb", Settings(), {"0:0,-20-10,0", "2:0,-44-10,-24"}, 10, 44},
      {"\xe4\xb8\xad"
       "a",
       Settings(),
       {"0:0,-20-20,0", "1:20,-20-30,0"},
       30,
       20},
      {"\xf0\x9f\x98\x80"
       "a",
       Settings(),
       {"0:0,-20-20,0", "2:20,-20-30,0"},
       30,
       20},
      {"ab", Settings(0, 2), {"0:0,-20-10,0", "1:12,-20-22,0"}, 22, 20},
      {"a b", Settings(), {"0:0,-20-10,0", "1:10,-20-20,0", "2:20,-20-30,0"}, 30, 20},
      {"[ff0000]a[-]b", Settings(), {"8:0,-20-10,0", "12:10,-20-20,0"}, 20, 20},
      {"[b][FF00FF80]a[/b][url=x]b[/url][80]c",
       Settings(),
       {"13:0,-20-10,0", "25:10,-20-20,0", "36:20,-20-30,0"},
       30,
       20},
      {"[x]", Settings(), {"0:0,-20-10,0", "1:10,-20-20,0", "2:20,-20-30,0"}, 30, 20},
      {"[-]a",
       Settings(0, 0, false),
       {"0:0,-20-10,0", "1:10,-20-20,0", "2:20,-20-30,0", "3:30,-20-40,0"},
       40,
       20},
      {"a\tb\r", Settings(), {"0:0,-20-10,0", "2:10,-20-20,0"}, 20, 20},
      {"[b]", Settings(), {}, 0, 20},
      {"", Settings(), {}, 0, 0},
      {"\n", Settings(), {}, 0, 44},
  };
  for (const PositionCase& c : cases) {
    const PrintedText printed = UITextPrinter::Print(c.text, c.settings);
    EXPECT_EQ(Boxes(printed), c.boxes) << c.text;
    EXPECT_EQ(printed.size, engine::Vector2(c.width, c.height)) << c.text;
    // Measuring without printing must agree with the printed size, or layouts based on it would
    // drift from the text drawn.
    EXPECT_EQ(UITextPrinter::CalculatePrintedSize(c.text, c.settings), printed.size) << c.text;
  }
}

struct WrapCase {
  const char* text;
  int32_t width;
  const char* wrapped;
  int32_t lines;
};

TEST(UITextPrinterTest, WrapsAtTheLastSpaceBetweenWideCharactersAndInsideOverLongWords) {
  // In "aa bb" at 35, "aa " fills 30 and the next b would reach 40, so the newline replaces the
  // space. In "a bbbbb" at 30 the word first moves down whole, then splits after three characters,
  // at 30.
  const WrapCase cases[] = {
      {"aa bb", 35, "aa\nbb", 2},
      {"aaa bbb", 30, "aaa\nbbb", 2},    // the space that would overflow breaks the line
      {"aa b cc", 45, "aa b\ncc", 2},    // at the last space of the line
      {"aaaaa", 35, "aaa\naa", 2},       // an over-long word breaks before the character
      {"a bbbbb", 30, "a\nbbb\nbb", 3},  // the word moves down, then breaks
      {"\xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97", 45, "\xe4\xb8\xad\xe6\x96\x87\n\xe5\xad\x97", 2},
      {"ab\xe4\xb8\xad", 25, "ab\n\xe4\xb8\xad", 2},  // no break between narrow and wide: in-word break
      {"a", 5, "a", 1},                               // a line holds at least one character
      {"aa\nbb", 25, "aa\nbb", 2},
      {"aa bb", 0, "aa bb", 1},                           // width 0 never wraps
      {"[ff0000]aaa[-]aa", 35, "[ff0000]aaa[-]\naa", 2},  // tags take no room
  };
  for (const WrapCase& c : cases) {
    EXPECT_EQ(UITextPrinter::WrapText(c.text, Settings(c.width)), c.wrapped) << c.text;
    // Print gets the unwrapped text and does its own wrapping, so its line count is checked
    // separately from WrapText.
    EXPECT_EQ(UITextPrinter::Print(c.text, Settings(c.width)).lineCount, c.lines) << c.text;
  }
}

TEST(UITextPrinterTest, TheSpaceALineWrappedAtPrintsNothingAndTheNextLineStartsAtTheLeft) {
  const PrintedText printed = UITextPrinter::Print("aa bb", Settings(35));
  // Index 2, the space, has no box, and index 3 starts again at x = 0. The width, 20, is that of
  // the widest line without the dropped space.
  EXPECT_EQ(Boxes(printed),
            (std::vector<std::string>{"0:0,-20-10,0", "1:10,-20-20,0", "3:0,-44-10,-24", "4:10,-44-20,-24"}));
  EXPECT_EQ(printed.size, engine::Vector2(20, 44));
}

TEST(UITextPrinterTest, MarkupTagsAreRecognisedByTheirExactForms) {
  // The number is the tag's length in UTF-16 units, and 0 means plain text. Hex colours may use
  // either case and take 2, 6 or 8 digits, so five digits fail, while tag names must be lower
  // case: [B] is text.
  const std::pair<const char16_t*, size_t> cases[] = {
      {u"[-]", 3},       {u"[b]", 3},       {u"[/u]", 4}, {u"[sub]", 5},    {u"[/sup]", 6},
      {u"[url=a b]", 9}, {u"[url=open", 0}, {u"[A0]", 4}, {u"[a0b1c2]", 8}, {u"[a0b1c2d3]", 10},
      {u"[a0b1c]", 0},   {u"[g0]", 0},      {u"[B]", 0},  {u"[", 0},        {u"[]", 0},
  };
  for (const auto& [text, length] : cases) EXPECT_EQ(UITextPrinter::ParseSymbol(text, 0), length);
}

}  // namespace
}  // namespace widgets
