/*
 * Compiles PO text with a support helper, parses the binary catalogue that comes out and looks up
 * plain, context and plural messages in it. Further tests feed in hand-built bytes with a broken
 * header or broken tables and expect MoFormatError. The plural expression parser is also run
 * without a catalogue. Lookups are checked in both byte orders through a test parameter, while the
 * hand-built bytes are little-endian.
 */
#include "base/mo_catalog.h"

#include <gtest/gtest.h>

#include "support/msgfmt.h"

namespace {

using base::MoCatalog;
using base::MoFormatError;
using base::MoPluralExpression;

// The plural rule gives form 0 for 1, form 1 for numbers ending in 2 to 4 except those ending in
// 12 to 14, and form 2 otherwise. For 22, 22%100 is at least 20, so form 1 is taken; for 12,
// 12%100 is neither below 10 nor at least 20, so form 2 is.
const char kPolishPo[] = R"(msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n"

msgid "Hello"
msgstr "Cześć"

msgctxt "menu"
msgid "Open"
msgstr "Otwórz"

msgid "Open"
msgstr "Otwarte"

msgid "{0} file"
msgid_plural "{0} files"
msgstr[0] "{0} plik"
msgstr[1] "{0} pliki"
msgstr[2] "{0} plików"

msgctxt "mail"
msgid "message"
msgid_plural "messages"
msgstr[0] "wiadomość"
msgstr[1] "wiadomości"
msgstr[2] "wiadomości!"
)";

class MoCatalogTest : public ::testing::TestWithParam<const char*> {
 protected:
  testing_support::TempDir dir;
};

TEST_P(MoCatalogTest, ReadsWhatMsgfmtWritesInEitherByteOrder) {
  const MoCatalog catalog = MoCatalog::Parse(testing_support::CompileCatalog(dir, kPolishPo, GetParam()));
  EXPECT_EQ(catalog.plural_count(), 3u);
  EXPECT_EQ(catalog.GetString("Hello"), "Cześć");
  EXPECT_EQ(catalog.GetString("Unknown"), "Unknown");
  EXPECT_EQ(catalog.GetString("Open"), "Otwarte");
  EXPECT_EQ(catalog.GetParticularString("menu", "Open"), "Otwórz");
  // An unknown context does not fall back to the entry without one: the result is the key "Open",
  // not "Otwarte".
  EXPECT_EQ(catalog.GetParticularString("other", "Open"), "Open");
  const std::pair<int64_t, const char*> forms[] = {{1, "{0} plik"},   {2, "{0} pliki"},   {4, "{0} pliki"},
                                                   {5, "{0} plików"}, {12, "{0} plików"}, {22, "{0} pliki"},
                                                   {0, "{0} plików"}, {112, "{0} plików"}};
  for (const auto& [n, expected] : forms) {
    EXPECT_EQ(catalog.GetPluralString("{0} file", "{0} files", n), expected) << n;
  }
  // The exclamation mark tells the third form from the second, which is otherwise the same word.
  EXPECT_EQ(catalog.GetParticularPluralString("mail", "message", "messages", 5), "wiadomości!");
  EXPECT_EQ(catalog.GetParticularPluralString("mail", "message", "messages", 3), "wiadomości");
  // Unknown plural entries follow gettext: singular for 1, plural otherwise.
  EXPECT_EQ(catalog.GetPluralString("apple", "apples", 1), "apple");
  EXPECT_EQ(catalog.GetPluralString("apple", "apples", 5), "apples");
  EXPECT_EQ(catalog.GetParticularPluralString("x", "message", "messages", 5), "messages");
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, MoCatalogTest, ::testing::Values("little", "big"));

TEST(MoCatalogHeaderTest, WithoutPluralFormsUsesTheGermanicRule) {
  testing_support::TempDir dir;
  const MoCatalog catalog = MoCatalog::Parse(testing_support::CompileCatalog(dir, R"(
msgid "day"
msgid_plural "days"
msgstr[0] "Tag"
msgstr[1] "Tage"
)"));
  EXPECT_EQ(catalog.GetPluralString("day", "days", 1), "Tag");
  EXPECT_EQ(catalog.GetPluralString("day", "days", 0), "Tage");
  // The rule here is n != 1, so -1 takes the second form just as 0 does.
  EXPECT_EQ(catalog.GetPluralString("day", "days", -1), "Tage");
}

// A catalog in our own hands: header, count, table offsets, then the strings.
std::vector<uint8_t> Handmade(uint32_t count, uint32_t originals, uint32_t translations,
                              std::vector<uint32_t> extra = {}) {
  // Seven words make a 28-byte header, so offset 28 is the first byte behind it and is where
  // `extra` begins. With one message, the original's length and offset stand at 28 and the
  // translation's at 36.
  std::vector<uint32_t> words = {0x950412de, 0, count, originals, translations, 0, 0};
  words.insert(words.end(), extra.begin(), extra.end());
  std::vector<uint8_t> bytes;
  for (uint32_t w : words) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(w >> (8 * i)));
  }
  return bytes;
}

TEST(MoCatalogMalformedTest, RefusesDataWhoseTablesLeaveTheFile) {
  // Two cases aim at 32-bit overflow. A count of 0x20000000 times 8 bytes per table entry is 2^32,
  // which wraps to 0. A length of 0xffffffff plus offset 40 wraps to 39, which lies inside the
  // 44-byte file.
  const std::vector<std::vector<uint8_t>> cases = {
      {},
      {0x12, 0x34, 0x56, 0x78, 0, 0, 0, 0},
      {0xde, 0x12, 0x04},
      Handmade(1, 1000, 28),                        // table past the end
      Handmade(0x20000000, 28, 28),                 // count larger than the file can hold
      Handmade(1, 28, 36, {5, 1000, 0, 0, 0, 0}),   // string offset past the end
      Handmade(1, 28, 36, {0xffffffff, 40, 0, 0}),  // length that wraps around
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_THROW(MoCatalog::Parse(cases[i]), MoFormatError) << "case " << i;
  }
  auto revision = Handmade(0, 28, 28);
  // The revision word fills bytes 4 to 7, low byte first, so byte 6 begins its upper half, the
  // major number.
  revision[6] = 2;  // major revision 2
  EXPECT_THROW(MoCatalog::Parse(revision), MoFormatError);
  EXPECT_EQ(MoCatalog::Parse(Handmade(0, 28, 28)).size(), 0u);
}

TEST(MoPluralExpressionTest, EvaluatesTheOperatorsWithCPrecedence) {
  // Division and remainder by zero give 0 instead of trapping, and subtraction groups from the
  // left: 10 - 3 - 2 is 5, not 9.
  const std::tuple<const char*, uint64_t, uint64_t> cases[] = {
      {"n != 1", 1, 0},
      {"n>1", 2, 1},
      {"1 + 2 * 3", 0, 7},
      {"(1 + 2) * 3", 0, 9},
      {"n % 10 == 1 && n % 100 != 11 ? 0 : n != 0 ? 1 : 2", 21, 0},
      {"n % 10 == 1 && n % 100 != 11 ? 0 : n != 0 ? 1 : 2", 11, 1},
      {"n % 10 == 1 && n % 100 != 11 ? 0 : n != 0 ? 1 : 2", 0, 2},
      {"!n", 0, 1},
      {"n / 0 + n % 0", 7, 0},
      {"n <= 3 || n >= 10", 5, 0},
      {"10 - 3 - 2", 0, 5},
      {"0", 4, 0},
  };
  for (const auto& [text, n, expected] : cases) {
    EXPECT_EQ(MoPluralExpression::Parse(text).Evaluate(n), expected) << text << " n=" << n;
  }
  // Deep nesting must end in the ordinary parse error; a recursive parser without a depth limit
  // could run out of stack.
  const std::string deep(5000, '(');
  for (const char* bad : {"", "n +", "(n", "n ? 1", "x", "n = 1", deep.c_str()}) {
    EXPECT_THROW(MoPluralExpression::Parse(bad), base::PluralExpressionError) << bad;
  }
}

}  // namespace
