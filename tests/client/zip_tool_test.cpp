/*
 * Runs ZipTool's archive writers and extractors on real files in a temporary folder and compares
 * the results with the system's zip and unzip programs. The functions report failure differently:
 * CreateZip, ZipDirectory and ExtractZip throw, CompressFile and UnZipFileSync return false, and
 * UnZipFile passes a message to its completion callback, where an empty string means success.
 * UnZipFile works across engine frames, so its tests step the engine until the outcome is set.
 * Limits and the password come from the process-wide host configuration, which the fixture clears
 * around each test.
 */
#include "client/zip_tool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/host_config.h"
#include "base/md5.h"
#include "client/client_errors.h"
#include "foundation/foundation_fixture.h"
#include "support/temp_dir.h"
#include "zip_test_support.h"

namespace {

namespace fs = std::filesystem;
using Vesk::ZipTool;
using zip_testing::Quote;
using zip_testing::Shell;

// A final newline adds no empty line: "a\nb\n" gives a and b. Blank lines in between are kept.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// unzip -Z1 prints bare entry names, one per line. The set makes comparisons independent of
// archive order, but it also hides duplicate entries.
std::set<std::string> EntryNames(const fs::path& archive) {
  auto lines = Lines(Shell("unzip -Z1 " + Quote(archive)));
  return {lines.begin(), lines.end()};
}

class ZipToolTest : public foundation_testing::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    base::HostConfig::Current().Clear();
  }
  void TearDown() override {
    base::HostConfig::Current().Clear();
    FoundationTest::TearDown();
  }

  // A folder a holding x.txt and b/y.txt.
  fs::path MakeTree() {
    // The contents are 8 and 20000 bytes long; the ZipDirectory test relies on their sum.
    dir_.Write("a/x.txt", "top file");
    dir_.Write("a/b/y.txt", std::string(20000, 'y'));
    return dir_ / "a";
  }

  testing_support::TempDir dir_;
};

TEST_F(ZipToolTest, CreateZipChecksItsArgumentsInOrder) {
  fs::path tree = MakeTree();
  // Gives the message of whatever the call throws. "no error" makes a missing exception fail the
  // comparison with a readable text.
  auto error_of = [](auto call) -> std::string {
    try {
      call();
    } catch (const std::exception& error) {
      return error.what();
    }
    return "no error";
  };
  std::string zip = (dir_ / "out.zip").string();
  EXPECT_THROW(ZipTool::CreateZip(zip, std::nullopt, true, ""), Vesk::MissingArgumentError);
  // Both names are empty here, and the message names the source, so the source is checked first.
  EXPECT_NE(error_of([&] { ZipTool::CreateZip("", std::string(""), true, ""); }).find("SourceZipDirectory"),
            std::string::npos);
  EXPECT_NE(error_of([&] { ZipTool::CreateZip("", tree.string(), true, ""); }).find("TargetZipName"),
            std::string::npos);
  EXPECT_THROW(ZipTool::CreateZip(zip, (dir_ / "none").string(), true, ""), Vesk::DirectoryNotFoundError);
  EXPECT_EQ(error_of([&] { ZipTool::CreateZip((dir_ / "out.tar").string(), tree.string(), true, ""); }),
            "TargetZipName  is not zip");
  // The extension is compared without regard to case, and the archive keeps the spelling it was
  // given.
  ZipTool::CreateZip((dir_ / "out.Zip").string(), tree.string(), true, "");
  EXPECT_EQ(EntryNames(dir_ / "out.Zip"), (std::set<std::string>{"x.txt", "b/y.txt"}));
}

TEST_F(ZipToolTest, CreateZipRecursesAndFiltersAndSkipsItself) {
  fs::path tree = MakeTree();
  dir_.Write("a/notes.log", "log");
  std::string inside = (tree / "self.zip").string();
  ZipTool::CreateZip(inside, tree.string(), true, "-\\.log$");
  // On the second run self.zip already lies inside the tree being archived, and it still must not
  // become an entry.
  ZipTool::CreateZip(inside, tree.string(), true, "-\\.log$");
  EXPECT_EQ(EntryNames(inside), (std::set<std::string>{"x.txt", "b/y.txt"}));
  EXPECT_EQ(Shell("unzip -p " + Quote(inside) + " b/y.txt"), std::string(20000, 'y'));
  // Terms are separated by semicolons; '-' excludes and '+' includes, and matching one '+' term is
  // enough. The slash in "/x\.txt$" matches although the entry is just x.txt, so the filter sees a
  // longer path than the entry name.
  ZipTool::CreateZip((dir_ / "flat.zip").string(), tree.string(), false, "+/x\\.txt$;+\\.log$");
  EXPECT_EQ(EntryNames(dir_ / "flat.zip"), (std::set<std::string>{"x.txt", "notes.log"}));
}

TEST_F(ZipToolTest, ExtractZipReadsArchivesOfTheCommandLineTool) {
  MakeTree();
  // The archive is made from the parent folder, so its entries start with a/ and extraction gives
  // t/a/b/y.txt.
  Shell("cd " + Quote(dir_.path()) + " && zip -qr made.zip a");
  EXPECT_THROW(ZipTool::ExtractZip(std::nullopt, (dir_ / "t").string(), ""), Vesk::MissingArgumentError);
  EXPECT_THROW(ZipTool::ExtractZip((dir_ / "no.zip").string(), (dir_ / "t").string(), ""), Vesk::FileNotFoundError);
  // The file exists, so the error below comes from its extension and not from a missing archive.
  dir_.Write("made.bin", "x");
  EXPECT_THROW(ZipTool::ExtractZip((dir_ / "made.bin").string(), (dir_ / "t").string(), ""),
               Vesk::InvalidArgumentError);
  // A filter term without a sign includes, so x.txt is left out.
  ZipTool::ExtractZip((dir_ / "made.zip").string(), (dir_ / "t").string(), "y\\.txt$");
  EXPECT_EQ(testing_support::TempDir::Read(dir_ / "t/a/b/y.txt"), std::string(20000, 'y'));
  EXPECT_FALSE(fs::exists(dir_ / "t/a/x.txt"));
}

TEST_F(ZipToolTest, CompressFileWritesTheTopLevelFilesBesideTheFolder) {
  fs::path tree = MakeTree();
  EXPECT_FALSE(ZipTool::CompressFile((dir_ / "none").string(), "", 5));
  EXPECT_FALSE(ZipTool::CompressFile(std::nullopt, "", 5));
  // With an empty target the archive is named after the folder and placed beside it. The trailing
  // slash is ignored: a/ gives a.zip, not a file inside a.
  EXPECT_TRUE(ZipTool::CompressFile(tree.string() + "/", "", 5));
  EXPECT_EQ(EntryNames(dir_ / "a.zip"), (std::set<std::string>{"x.txt"}));
  // Defl:X is unzip's label for maximum compression; the entry carries it although 5 was passed.
  EXPECT_NE(Shell("unzip -v " + Quote(dir_ / "a.zip")).find("Defl:X"), std::string::npos) << "level 9";
  std::string inside = (tree / "inside.zip").string();
  EXPECT_TRUE(ZipTool::CompressFile(tree.string(), inside, 5));
  // The second run finds inside.zip from the first one in the folder it reads.
  EXPECT_TRUE(ZipTool::CompressFile(tree.string(), inside, 5));
  EXPECT_EQ(EntryNames(inside), (std::set<std::string>{"x.txt"})) << "never reads itself";
  // Missing parent folders of the target are not created; the call fails instead.
  EXPECT_FALSE(ZipTool::CompressFile(tree.string(), (dir_ / "no/such/dir/out.zip").string(), 5));
  EXPECT_FALSE(console->messages(engine::LogType::Error).empty());
}

TEST_F(ZipToolTest, ZipDirectoryNamesEntriesWithBackslashesAndReportsItsArchive) {
  fs::path tree = MakeTree();
  EXPECT_THROW(ZipTool::ZipDirectory((dir_ / "none").string(), dir_.path().string(), "", false),
               Vesk::FileNotFoundError);
  // Without a name the archive takes that of the folder, giving a.zip in the target directory. An
  // empty name does the same in the test below.
  ZipTool::ZipInfo info = ZipTool::ZipDirectory(tree.string(), dir_.path().string(), std::nullopt, false);
  fs::path archive = dir_ / "a.zip";
  EXPECT_EQ(EntryNames(archive), (std::set<std::string>{"x.txt", "b\\y.txt"}));
  // NopatchSize is the sum of the uncompressed file sizes, while Size is that of the finished
  // archive.
  EXPECT_EQ(info.NopatchSize(), 8 + 20000);
  EXPECT_EQ(info.Size(), static_cast<int64_t>(fs::file_size(archive)));
  EXPECT_EQ(info.Md5(), base::Md5HexOfFile(archive));
  EXPECT_EQ(Shell("unzip -p " + Quote(archive) + " x.txt"), "top file");
}

TEST_F(ZipToolTest, WritersWithNothingToArchiveReplaceTheArchiveWithAnEmptyOne) {
  // The end-of-central-directory record alone: an archive of no entries.
  const std::string empty = std::string("PK\x05\x06", 4) + std::string(18, '\0');
  dir_.Write("nothing/sub/deep.txt", "only below the top");
  dir_.Write("skipped/x.txt", "filtered out");
  fs::create_directories(dir_ / "bare");
  const fs::path zipped = dir_ / "bare.zip";
  const fs::path created = dir_ / "created.zip";
  const fs::path flat = dir_ / "flat.zip";
  // Each archive starts with an old entry, so a writer that returned early without touching the
  // file would be caught.
  for (const fs::path& archive : {zipped, created, flat}) zip_testing::MakeZip(archive, {{"old.txt", "old"}});

  ZipTool::ZipInfo info = ZipTool::ZipDirectory((dir_ / "bare").string(), dir_.path().string(), "", false);
  EXPECT_EQ(info.Size(), 22);
  EXPECT_EQ(info.NopatchSize(), 0);
  EXPECT_EQ(info.Md5(), base::Md5Hex(empty));
  // The three writers run out of files in different ways: an empty folder, a filter that excludes
  // the single file, and a folder with files only below its top level, which CompressFile does not
  // read.
  ZipTool::CreateZip(created.string(), (dir_ / "skipped").string(), true, "-x");
  EXPECT_TRUE(ZipTool::CompressFile((dir_ / "nothing").string(), flat.string(), 5));
  for (const fs::path& archive : {zipped, created, flat}) {
    EXPECT_EQ(testing_support::TempDir::Read(archive), empty) << archive;
  }
  EXPECT_TRUE(console->messages(engine::LogType::Error).empty());

  ZipTool::ExtractZip(created.string(), (dir_ / "extracted").string(), "");
  EXPECT_TRUE(ZipTool::UnZipFileSync(created.string(), (dir_ / "synced").string()));
  std::vector<float> reports;
  std::optional<std::string> outcome;
  ZipTool::UnZipFile(
      created.string(), (dir_ / "stepped").string(), [&](float p) { reports.push_back(p); },
      [&](const std::string& e) { outcome = e; }, 0);
  // outcome stays unset until completion; an empty string is already a result. The frame limit
  // keeps a completion that never comes from hanging the test.
  for (int frame = 0; frame < 5 && !outcome; ++frame) Step();
  EXPECT_EQ(reports, (std::vector<float>{0.0f, 1.0f}));
  EXPECT_EQ(outcome, "");
  for (const char* folder : {"extracted", "synced", "stepped"}) {
    // An extractor may or may not create the folder for an archive without entries; both are
    // accepted.
    EXPECT_TRUE(!fs::exists(dir_ / folder) || fs::is_empty(dir_ / folder)) << folder;
  }
}

TEST_F(ZipToolTest, EncryptedArchiveNeedsThePasswordSetting) {
  fs::path tree = MakeTree();
  // No password is configured at this point, so the archive is encrypted with the built-in one.
  // The setting made further down replaces it for later archives.
  ZipTool::ZipDirectory(tree.string(), dir_.path().string(), "sealed", true);
  fs::path archive = dir_ / "sealed.zip";
  EXPECT_EQ(Shell("unzip -P 907358 -p " + Quote(archive) + " x.txt"), "top file");
  int status = 0;
  // unzip reports the wrong password through its exit status; its message on standard error is
  // discarded.
  Shell("unzip -P 000000 -p " + Quote(archive) + " x.txt 2>/dev/null", &status);
  EXPECT_NE(status, 0);

  base::HostConfig::Current().Set("archive.password", "123456");
  ZipTool::ZipDirectory(tree.string(), dir_.path().string(), "other", true);
  EXPECT_EQ(Shell("unzip -P 123456 -p " + Quote(dir_ / "other.zip") + " x.txt"), "top file");
  // The configured password must not turn up in any console message.
  for (const auto& entry : console->entries()) EXPECT_EQ(entry.message.find("123456"), std::string::npos);
}

TEST_F(ZipToolTest, SyncExtractorKeepsBackslashesAndTheProgressExtractorMapsThem) {
  fs::path tree = MakeTree();
  ZipTool::ZipDirectory(tree.string(), dir_.path().string(), "pack", false);
  std::string archive = (dir_ / "pack.zip").string();
  EXPECT_FALSE(ZipTool::UnZipFileSync("", ""));
  EXPECT_FALSE(ZipTool::UnZipFileSync((dir_ / "none.zip").string(), ""));
  // With an empty target the folder is the archive's path without its extension, here pack beside
  // pack.zip.
  EXPECT_TRUE(ZipTool::UnZipFileSync(archive, ""));
  // The entry is named b\y.txt. UnZipFileSync writes that as a single file name containing a
  // backslash, whereas UnZipFile below turns it into folder b with file y.txt.
  EXPECT_EQ(testing_support::TempDir::Read(dir_ / "pack/b\\y.txt"), std::string(20000, 'y'));
  EXPECT_EQ(testing_support::TempDir::Read(dir_ / "pack/x.txt"), "top file");

  std::optional<std::string> outcome;
  ZipTool::UnZipFile(archive, (dir_ / "restored").string(), nullptr, [&](const std::string& e) { outcome = e; }, 0);
  for (int frame = 0; frame < 10 && !outcome; ++frame) Step();
  EXPECT_EQ(outcome, "");
  EXPECT_EQ(testing_support::TempDir::Read(dir_ / "restored/b/y.txt"), std::string(20000, 'y'));
  EXPECT_EQ(testing_support::TempDir::Read(dir_ / "restored/x.txt"), "top file");
}

// The path holds ".zip" twice, in the folder and in the file. Removing the first occurrence, or
// both, would extract to a different folder than pack.zip.d/pack.
TEST_F(ZipToolTest, DerivedFolderStripsOnlyTheLastExtension) {
  dir_.Write("pack.zip.d/f.txt", "f");
  Shell("cd " + Quote(dir_ / "pack.zip.d") + " && zip -q pack.zip f.txt");
  EXPECT_TRUE(ZipTool::UnZipFileSync((dir_ / "pack.zip.d/pack.zip").string(), ""));
  EXPECT_EQ(testing_support::TempDir::Read(dir_ / "pack.zip.d/pack/f.txt"), "f");
}

TEST_F(ZipToolTest, UnZipFileReportsAfterEntriesThatReachTheStep) {
  for (int i = 0; i < 10; ++i) dir_.Write("ten/f" + std::to_string(i) + ".bin", std::string(30000, char('a' + i)));
  // -0 stores the files uncompressed, so each entry counts exactly 30000 bytes, and naming them
  // one by one fixes their order.
  Shell("cd " + Quote(dir_ / "ten") + " && zip -q0 ../ten.zip f0.bin f1.bin f2.bin f3.bin f4.bin f5.bin f6.bin "
      "f7.bin f8.bin f9.bin");
  std::string archive = (dir_ / "ten.zip").string();
  float total = static_cast<float>(fs::file_size(archive));
  std::vector<float> reports;
  std::optional<std::string> outcome;
  int frames = 0;
  ZipTool::UnZipFile(
      archive, (dir_ / "out").string(), [&](float p) { reports.push_back(p); },
      [&](const std::string& e) { outcome = e; }, 100000);
  EXPECT_EQ(reports, std::vector<float>{0.0f}) << "the first report comes inside the call";
  for (; frames < 20 && !outcome; ++frames) Step();
  EXPECT_EQ(outcome, "");
  // Entries are 30000 bytes and the step is 100000, so reports follow the entries that reach
  // 100000, 200000 and 300000: the 4th (120000), 7th (210000) and 10th (300000). The marks do not
  // restart at the last report, or 210000 would come too early. The divisor is the archive's size
  // including headers, so the last of these stays below 1 and the final 1.0 is separate.
  EXPECT_EQ(reports, (std::vector<float>{0.0f, 120000 / total, 210000 / total, 300000 / total, 1.0f}));
  // One frame after the start and one after each of the three intermediate reports makes 4; the
  // final 1.0 adds none.
  EXPECT_EQ(frames, 4) << "one frame after the start and after each report";
  EXPECT_EQ(testing_support::TempDir::Read(dir_ / "out/f9.bin"), std::string(30000, 'j'));
}

TEST_F(ZipToolTest, UnZipFileBadArgumentsAndFailuresStillComplete) {
  std::vector<std::string> outcomes;
  int reports = 0;
  auto progress = [&](float) { ++reports; };
  auto complete = [&](const std::string& e) { outcomes.push_back(e); };
  ZipTool::UnZipFile("", (dir_ / "o").string(), progress, complete, 0);
  ZipTool::UnZipFile((dir_ / "none.zip").string(), (dir_ / "o").string(), progress, complete, 0);
  dir_.Write("x.zip", "not a zip");
  ZipTool::UnZipFile((dir_ / "x.zip").string(), "", progress, complete, 0);
  // No frame has run yet, so bad arguments complete inside the call, without progress. An empty
  // target is an error here, although UnZipFileSync derives a folder from it.
  EXPECT_EQ(outcomes, (std::vector<std::string>{"Zip file path is Empty!", "Zip file not Exit:" + (dir_ / "none.zip").string(),
                                                "UnZipDir is Empty!"}));
  EXPECT_EQ(reports, 0);
  // A file that exists but is no archive passes the argument checks and fails on opening; progress
  // still goes from 0 to 1 before the message arrives.
  ZipTool::UnZipFile((dir_ / "x.zip").string(), (dir_ / "o").string(), progress, complete, 0);
  for (int frame = 0; frame < 5; ++frame) Step();
  ASSERT_EQ(outcomes.size(), 4u);
  EXPECT_NE(outcomes[3].find("Cannot open zip"), std::string::npos) << outcomes[3];
  EXPECT_EQ(reports, 2) << "0 and 1";
}

TEST_F(ZipToolTest, OutputLimitStopsAnExtractionAndRemovesThePartialFile) {
  // 200000 equal bytes pack into very little, so it is the extracted size and not the archive's
  // that exceeds the limit of 100000. small.txt comes first and stays within it.
  zip_testing::MakeZip(dir_ / "big.zip", {{"small.txt", "s"}, {"big.bin", std::string(200000, 'z')}});
  base::HostConfig::Current().Set("archive.maxOutputBytes", "100000");
  std::optional<std::string> outcome;
  std::vector<float> reports;
  ZipTool::UnZipFile((dir_ / "big.zip").string(), (dir_ / "o").string(), [&](float p) { reports.push_back(p); },
                     [&](const std::string& e) { outcome = e; }, 0);
  for (int frame = 0; frame < 5 && !outcome; ++frame) Step();
  ASSERT_TRUE(outcome);
  EXPECT_NE(outcome->find("limit"), std::string::npos) << *outcome;
  // The last report is 1 after a failure too, so progress alone does not tell success; the outcome
  // does.
  EXPECT_EQ(reports.back(), 1.0f);
  // Files finished before the limit was hit stay in place; just the file being written is removed.
  EXPECT_TRUE(fs::exists(dir_ / "o/small.txt"));
  EXPECT_FALSE(fs::exists(dir_ / "o/big.bin"));
  EXPECT_FALSE(ZipTool::UnZipFileSync((dir_ / "big.zip").string(), (dir_ / "s").string()));
  EXPECT_THROW(ZipTool::ExtractZip((dir_ / "big.zip").string(), (dir_ / "e").string(), ""), Vesk::ArchiveError);
}

TEST_F(ZipToolTest, EntriesThatWouldLandOutsideTheFolderAreSkippedByEveryExtractor) {
  fs::create_directories(dir_ / "outside");
  // The names try parent folders, absolute paths with either slash, a drive letter, a climb from
  // the middle of a path, and a symbolic link already in the target. The last entry is ordinary
  // and must still be extracted.
  std::vector<std::pair<std::string, std::string>> entries = {
      {"../escape.txt", "bad"},   {"/abs.txt", "bad"},     {"\\abs.txt", "bad"},   {"C:drive.txt", "bad"},
      {"/:../colon.txt", "bad"},  {"a/../../up.txt", "bad"}, {"link/evil.txt", "bad"}, {"..\\back.txt", "bs"},
      {"ok/inside.txt", "good"},
  };
  zip_testing::MakeZip(dir_ / "slip.zip", entries);
  std::string archive = (dir_ / "slip.zip").string();
  auto prepare = [&](const std::string& name) {
    fs::path target = dir_ / name;
    fs::create_directories(target);
    // link/evil.txt looks harmless as a name and leaves the target only because link points to the
    // outside folder, so checking names alone would not catch it.
    fs::create_symlink(dir_ / "outside", target / "link");
    return target;
  };
  fs::path sync = prepare("sync");
  fs::path progress = prepare("progress");
  fs::path extract = prepare("extract");
  EXPECT_TRUE(ZipTool::UnZipFileSync(archive, sync.string()));
  ZipTool::ExtractZip(archive, extract.string(), "");
  std::optional<std::string> outcome;
  ZipTool::UnZipFile(archive, progress.string(), nullptr, [&](const std::string& e) { outcome = e; }, 0);
  for (int frame = 0; frame < 20 && !outcome; ++frame) Step();
  // Skipped entries do not count as failure: the outcome is empty, just as UnZipFileSync returned
  // true.
  EXPECT_EQ(outcome, "");

  std::set<std::string> outside_tree;
  // The iterator does not follow directory links by default, so a file written through link would
  // be listed as outside/evil.txt.
  for (const auto& entry : fs::recursive_directory_iterator(dir_.path())) {
    std::string relative = entry.path().lexically_relative(dir_.path()).generic_string();
    outside_tree.insert(relative);
  }
  for (const char* escaped : {"escape.txt", "up.txt", "abs.txt", "outside/evil.txt", "back.txt", "colon.txt"}) {
    EXPECT_EQ(outside_tree.count(escaped), 0u) << escaped;
  }
  EXPECT_TRUE(fs::is_empty(dir_ / "outside"));
  for (const fs::path& target : {sync, progress, extract}) {
    EXPECT_EQ(testing_support::TempDir::Read(target / "ok/inside.txt"), "good") << target;
    EXPECT_FALSE(fs::exists(target / "C:drive.txt"));
  }
  EXPECT_EQ(testing_support::TempDir::Read(sync / "..\\back.txt"), "bs") << "an ordinary character there";
  // UnZipFile maps the backslash first, so the name becomes ../back.txt and is refused; the
  // console message below shows the mapped form.
  EXPECT_FALSE(fs::exists(progress / "..\\back.txt"));
  EXPECT_TRUE(console->Contains("Zip entry \"../escape.txt\" not extracted"));
  EXPECT_TRUE(console->Contains("Zip entry \"../back.txt\" not extracted: the name leads out of the folder"));
}

}  // namespace
