/*
 * Checks a purely textual test for relative paths, a test for MD5 text, and a join that also
 * follows links on disk. The join can therefore refuse a path whose text is acceptable.
 */
#include "base/safe_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace {

TEST(SafePath, AcceptsOnlyPlainRelativeSegments) {
  struct Case {
    std::string path;
    bool safe;
  };
  // The expected results do not depend on the platform, so drive letters and backslashes are
  // refused on Linux too. The last path is built with its length, 3, because a plain literal would
  // end at the NUL and read as "a".
  const Case cases[] = {
      {"ui/login-0123", true},
      {"a", true},
      {"lua/net/msg.lua.bytes", true},
      {"..hidden/x", true},  // ".." only as a whole segment is a step up
      {"", false},
      {"/etc/passwd", false},
      {"\\server\\share", false},
      {"C:/windows", false},
      {"c:file", false},
      {"a/../b", false},
      {"..", false},
      {"./a", false},
      {"a/.", false},
      {"a//b", false},
      {"a/", false},
      {"a\\b", false},
      {std::string("a\0b", 3), false},
  };
  for (const Case& c : cases) EXPECT_EQ(base::IsSafeRelativePath(c.path), c.safe) << c.path;
}

TEST(SafePath, Md5TextIsExactly32HexDigits) {
  EXPECT_TRUE(base::IsMd5Text("d41d8cd98f00b204e9800998ecf8427e"));
  EXPECT_TRUE(base::IsMd5Text("D41D8CD98F00B204E9800998ECF8427E"));
  EXPECT_FALSE(base::IsMd5Text("d41d8cd98f00b204e9800998ecf8427"));
  EXPECT_FALSE(base::IsMd5Text("d41d8cd98f00b204e9800998ecf8427e0"));
  EXPECT_FALSE(base::IsMd5Text("g41d8cd98f00b204e9800998ecf8427e"));
  // This text is 32 characters long, so the length alone would let it pass.
  EXPECT_FALSE(base::IsMd5Text("../d8cd98f00b204e9800998ecf8427e"));
}

TEST(SafePath, JoinRefusesLinksThatLeadOutOfTheFolder) {
  testing_support::TempDir outside;
  testing_support::TempDir root;
  std::filesystem::create_directory(root / "inner");
  std::filesystem::create_directory_symlink(outside.path(), root / "escape");
  std::filesystem::create_directory_symlink(root / "inner", root / "alias");

  // Only `inner` exists; the rest of the path may be absent, as it is for a file about to be
  // created.
  EXPECT_EQ(base::SafeJoin(root.path(), "inner/new/file.bin"), root / "inner/new/file.bin");
  EXPECT_TRUE(base::SafeJoin(root.path(), "alias/file.bin").has_value()) << "a link that stays inside is fine";
  EXPECT_FALSE(base::SafeJoin(root.path(), "escape/file.bin").has_value());
  EXPECT_FALSE(base::SafeJoin(root.path(), "../x").has_value());
}

}  // namespace
