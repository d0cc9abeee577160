/*
 * Checks that a file is replaced either completely or not at all. The writer collects the new
 * contents in a temporary file beside the target, and the commit puts it in the target's place.
 * The tests count the entries of the folder to prove that no temporary stays behind after success,
 * abandonment or failure.
 */
#include "base/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Counts direct entries only, so a folder with files inside counts as one.
size_t CountEntries(const fs::path& folder) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(AtomicFile, CreatesAndReplacesWithoutLeftovers) {
  TempDir dir;
  fs::path target = dir / "settings.json";
  base::WriteFileAtomically(target, std::string_view("first"));
  EXPECT_EQ(TempDir::Read(target), "first");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::others_read, fs::perms::others_read);

  // Owner-only access differs from what a new file got above, so a kept mode can be told from a
  // fresh one.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  base::WriteFileAtomically(target, std::string_view("second, longer"));
  EXPECT_EQ(TempDir::Read(target), "second, longer");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write)
      << "a replaced file keeps its mode";
  EXPECT_EQ(CountEntries(dir.path()), 1u);
}

TEST(AtomicFile, AnUncommittedWriterLeavesTheOldFileAndNoTemporary) {
  TempDir dir;
  fs::path target = dir.Write("cache.bin", "old");
  {
    // The writer is destroyed at the end of this block without a commit, which has to remove its
    // temporary.
    base::AtomicFileWriter writer(target);
    writer.Write(std::string_view("partial new contents"));
    EXPECT_EQ(TempDir::Read(target), "old") << "nothing visible before the commit";
    EXPECT_EQ(CountEntries(dir.path()), 2u);
  }
  EXPECT_EQ(TempDir::Read(target), "old");
  EXPECT_EQ(CountEntries(dir.path()), 1u);
}

TEST(AtomicFile, AFailedReplaceKeepsTheTargetAndRemovesTheTemporary) {
  TempDir dir;
  // A non-empty folder in the target's place cannot be renamed over.
  dir.Write("target/inner.txt", "kept");
  EXPECT_THROW(base::WriteFileAtomically(dir / "target", std::string_view("new")), std::system_error);
  EXPECT_EQ(TempDir::Read(dir / "target/inner.txt"), "kept");
  EXPECT_EQ(CountEntries(dir.path()), 1u);

  // Missing parent folders are not created.
  EXPECT_THROW(base::WriteFileAtomically(dir / "missing/folder/file", std::string_view("x")), std::system_error);

  base::AtomicFileWriter writer(dir / "twice");
  writer.Commit();
  // After the commit the writer is closed for good, and the late text must not reach the committed
  // file.
  EXPECT_THROW(writer.Write(std::string_view("late")), std::system_error);
  EXPECT_EQ(TempDir::Read(dir / "twice"), "");
}

}  // namespace
