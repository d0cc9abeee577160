/*
 * Compares MD5 digests with known values, for text hashed in one call, in pieces and from a file.
 * The file case is checked against the in-memory digest of the same bytes.
 */
#include "base/md5.h"

#include <gtest/gtest.h>

#include <string>
#include <system_error>

#include "support/temp_dir.h"

namespace {

TEST(Md5, KnownDigestsInLowerCaseHex) {
  EXPECT_EQ(base::Md5Hex(std::string_view("")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(base::Md5Hex(std::string_view("abc")), "900150983cd24fb0d6963f7d28e17f72");

  base::Md5 streamed;
  streamed.Update(std::string_view("a"));
  streamed.Update(std::string_view("bc"));
  EXPECT_EQ(streamed.FinishHex(), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(streamed.FinishHex(), "d41d8cd98f00b204e9800998ecf8427e") << "starts over after finishing";
}

TEST(Md5, OfAFileLargerThanOneChunk) {
  testing_support::TempDir dir;
  std::string bytes(200000, '\0');
  // Because 7 is odd, the low byte of i * 7 runs through all 256 values before it repeats, zero
  // included.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  auto file = dir.Write("bundle", bytes);
  EXPECT_EQ(base::Md5HexOfFile(file), base::Md5Hex(std::string_view(bytes)));
  EXPECT_THROW(base::Md5HexOfFile(dir / "absent"), std::system_error);
}

}  // namespace
