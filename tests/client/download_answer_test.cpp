/*
 * Checks the decision made on a server's answer before its body is used: go on at the requested
 * offset, start the file again, or fail with a text. A second test covers the parsing of lengths.
 */
#include "client/download_answer.h"

#include <gtest/gtest.h>

namespace {

using Kind = Vesk::DownloadAnswer::Kind;

TEST(DownloadAnswerTest, OnlyTheRightPartOfTheFileIsWritten) {
  struct Case {
    int64_t offset;
    long status;
    const char* range;
    Kind expected;
  };
  // A 206 must begin at the offset asked for, so a range starting at 0 fails for offset 1000. A
  // 200 carries the whole file and means a restart there. Offset 4294967296 is 2^32, beyond what
  // 32 bits hold.
  const Case cases[] = {
      {0, 200, "", Kind::Continue},
      {0, 206, "bytes 0-4999/5000", Kind::Continue},
      {1000, 206, "bytes 1000-4999/5000", Kind::Continue},
      {4294967296, 206, "bytes 4294967296-4294967299/4294967300", Kind::Continue},
      {1000, 200, "", Kind::Restart},
      {1000, 206, "bytes 0-4999/5000", Kind::Fail},
      {1000, 206, "", Kind::Fail},
      {1000, 416, "bytes */500", Kind::Fail},
      {0, 404, "", Kind::Fail},
      {0, 204, "", Kind::Fail},
  };
  for (const Case& c : cases) {
    Vesk::DownloadAnswer answer = Vesk::JudgeDownloadAnswer(c.offset, c.status, "", c.range);
    EXPECT_EQ(answer.kind, c.expected) << c.offset << " " << c.status << " " << c.range;
    EXPECT_EQ(answer.error.empty(), c.expected != Kind::Fail);
  }
  EXPECT_EQ(Vesk::JudgeDownloadAnswer(0, 500, "HTTP/1.1 500 Internal Server Error", "").error,
            "HTTP/1.1 500 Internal Server Error");
}

TEST(DownloadAnswerTest, LengthsAreWholeNonNegativeNumbers) {
  EXPECT_EQ(Vesk::ParseLength(" 5000 "), 5000);
  EXPECT_EQ(Vesk::ParseLength("8589934592"), 8589934592);
  // The last text has 20 digits, more than a signed 64-bit number can hold.
  for (const char* bad : {"", "-1", "12a", "1.5", "99999999999999999999"}) {
    EXPECT_EQ(Vesk::ParseLength(bad), std::nullopt) << bad;
  }
}

}  // namespace
