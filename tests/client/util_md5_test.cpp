/*
 * Checks the MD5 helpers against known lower-case hex digests, for text and for files in a
 * temporary folder, and checks that a missing file raises a runtime_error whose message starts
 * with a fixed prefix.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "client/util.h"
#include "support/temp_dir.h"

namespace {

TEST(UtilMd5Test, DigestsOfTextsAndFiles) {
  testing_support::TempDir dir;
  EXPECT_EQ(Vesk::Util::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Vesk::Util::md5("héllo"), "be50e8478cf24ff3595bc7307fb91b50") << "the UTF-8 bytes";
  EXPECT_EQ(Vesk::Util::md5file(dir.Write("empty", "")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Vesk::Util::md5file(dir.Write("abc", "abc")), "900150983cd24fb0d6963f7d28e17f72");
  try {
    Vesk::Util::md5file(dir / "missing");
    FAIL();
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()).rfind("md5file() fail, error:", 0), 0u) << error.what();
  }
}

}  // namespace
