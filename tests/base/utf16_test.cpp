/*
 * Checks conversion between UTF-8 and UTF-16, the replacement of broken input by U+FFFD, and a
 * string hash computed over UTF-16 code units.
 */
#include "base/utf16.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(Utf16, ConvertsBothWaysThroughSurrogatePairs) {
  const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";  // a, e-acute, a CJK sign, an emoji
  std::u16string units = base::Utf8ToUtf16(text);
  // The emoji U+1F600 lies 0xF600 above 0x10000. The upper ten bits, 0x3D, give 0xD83D and the
  // lower ten, 0x200, give 0xDE00, so four characters make five units.
  EXPECT_EQ(units, (std::u16string{u'a', 0x00E9, 0x4E2D, 0xD83D, 0xDE00}));
  EXPECT_EQ(base::Utf16Length(text), 5u);
  EXPECT_EQ(base::Utf16ToUtf8(units), text);
}

TEST(Utf16, MalformedInputBecomesReplacementCharacters) {
  struct Case {
    std::string utf8;
    std::u16string expected;
  };
  // A cut but so far valid sequence becomes one mark, while bytes that cannot begin or continue a
  // sequence get one each. Literals are split where a following letter would be read as part of
  // the hex escape.
  const Case cases[] = {
      {"\xFF" "a", u"\uFFFD" "a"},
      {"\xC0\xAF", u"\uFFFD\uFFFD"},           // overlong "/"
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
      {"\xE4\xB8", u"\uFFFD"},                  // cut short
      {"\xE4" "b", u"\uFFFD" "b"},              // the breaking byte stays
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(base::Utf8ToUtf16(c.utf8), c.expected);
  EXPECT_EQ(base::Utf16ToUtf8(std::u16string{u'x', 0xD800, u'y'}), "x\xEF\xBF\xBDy") << "unpaired surrogate";
}

TEST(StringHash, MultipliesBy31OverCodeUnitsWithWrapAround) {
  EXPECT_EQ(base::StringHash(""), 0);
  EXPECT_EQ(base::StringHash("a"), 97);
  // 97 * 31 + 98 = 3105.
  EXPECT_EQ(base::StringHash("ab"), 3105);
  EXPECT_EQ(base::StringHash("abc"), 96354);
  EXPECT_EQ(base::StringHash("polygenelubricants"), INT32_MIN) << "wraps silently into the negative range";
  // An emoji counts as its two surrogates: (0xD83D * 31) + 0xDE00.
  EXPECT_EQ(base::StringHash("\xF0\x9F\x98\x80"), 0xD83D * 31 + 0xDE00);
}

}  // namespace
