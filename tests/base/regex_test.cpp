// Regular expressions: matches and counts over UTF-8 text, and every fault as a RegexError.
#include "base/regex.h"

#include <gtest/gtest.h>

#include <string>

namespace base {
namespace {

TEST(RegexTest, MatchesAndCountsAcrossTheText) {
  EXPECT_TRUE(Regex("\\bcat\\b").IsMatch("the cat sat"));
  EXPECT_FALSE(Regex("\\bcat\\b").IsMatch("concatenate"));
  EXPECT_EQ(Regex("\\bé\\w+").CountMatches("école étude"), 2) << "word characters are Unicode letters";
  EXPECT_EQ(Regex("a*").CountMatches("baaac"), 4) << "empty matches move on one character";
  EXPECT_EQ(Regex("x*").CountMatches("éé"), 3);
  // A long text never deepens the stack: the matcher keeps its state on the heap.
  EXPECT_EQ(Regex("(?:ab)+").CountMatches(std::string(2'000'000, 'a') + std::string(2'000'000, 'b')), 1);
}

TEST(RegexTest, BadPatternsTextsAndRunawayMatchesThrow) {
  EXPECT_THROW(Regex("(a"), RegexError);
  EXPECT_THROW(Regex("a{2,1}"), RegexError);
  EXPECT_THROW(Regex("\xff"), RegexError);
  EXPECT_THROW(Regex("a").IsMatch("\xff"), RegexError);
  EXPECT_THROW(Regex("(a+)+$").IsMatch(std::string(40, 'a') + "!"), RegexError);
}

}  // namespace
}  // namespace base
