/*
 * Checks how AssetCache turns bundle names and hashes into file paths, finds those files in the
 * writable cache folder or the package, and reads the version text and file info. Typically a test
 * plants files through the CacheFolders fixture, builds a cache over the same folders and compares
 * the paths or contents it returns. A cache built with nullptr in place of a pack sees the cache
 * folder alone, while MakeCache adds the packed files. Where a test checks inCache, the flag
 * starts opposite to its first expected value, so a call that leaves it untouched fails.
 */
#include "assets/asset_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/host_config.h"
#include "cache_test_support.h"
#include "engine/core/console.h"

namespace {

using cache_test::CacheFolders;
using cache_test::Hash;
using Halcyra::AssetCache;
namespace fs = std::filesystem;

class AssetCacheTest : public ::testing::Test {
 protected:
  // The offset goes to the pack and comes back through AssetCache::ByteOffset for packed files.
  AssetCache MakeCache(int32_t byteOffset = 0) {
    return AssetCache(folders_.Persistent().string(), folders_.Pack(byteOffset));
  }

  CacheFolders folders_;
};

TEST_F(AssetCacheTest, LaysBundlesOutUnderTheCacheFolder) {
  AssetCache cache(folders_.Persistent().string(), nullptr);
  EXPECT_EQ(cache.CachePath(), (folders_.Persistent() / "AssetCache").string());
  EXPECT_EQ(cache.CacheFilePath("ui/login"), (folders_.CacheFolder() / "ui/login").string());
  EXPECT_EQ(cache.CachedPath("ui/login", Hash('a')),
            (folders_.CacheFolder() / ("ui/login-" + Hash('a'))).string());
  EXPECT_FALSE(fs::exists(folders_.CacheFolder())) << "asking for paths creates nothing";
}

TEST_F(AssetCacheTest, NamesAndHashesThatMayNotBecomePathsAreNeverFoundNorWritten) {
  folders_.WriteCached("x-" + Hash('a'), "outside");
  AssetCache cache(folders_.Persistent().string(), nullptr);
  // The explicit length 3 keeps the zero byte inside the name. Without it the string would end at
  // the zero and become the plain name "a".
  for (const std::string& name : std::vector<std::string>{"../x", "/abs", "a\\b", "a//b", "./a", "a/../../x",
                                                          "", std::string("a\0b", 3), "C:x"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(cache.CacheFilePath(name), "");
    EXPECT_EQ(cache.CachedPath(name, Hash('a')), "");
    EXPECT_FALSE(cache.IsCached(name, Hash('a')));
    bool inCache = true;
    EXPECT_EQ(cache.ResolvePathAnyHash(name, Hash('a'), inCache), "");
    // A refused name still yields a writer, already done and carrying its error, so a caller can
    // poll it like any other without attaching a request. The name is checked with or without a
    // hash, hence the same message from both overloads.
    auto writer = cache.CreateWriter(name, 0, Hash('a'));
    EXPECT_TRUE(writer->IsDone());
    EXPECT_EQ(writer->Error(), "Bundle name is invalid: \"" + name + "\"");
    EXPECT_EQ(cache.CreateWriter(name)->Error(), writer->Error());
  }
  // Besides the empty and plainly wrong texts, the cases are one character short, one too long,
  // and two of the right length. "../../" is six characters and replaces six, so a length check
  // alone would let that path through.
  for (const std::string& hash : std::vector<std::string>{"", "xyz", Hash('a').substr(1), Hash('a') + "0",
                                                          "../../" + Hash('a').substr(6), Hash('g')}) {
    SCOPED_TRACE(hash);
    EXPECT_EQ(cache.CachedPath("x", hash), "");
    EXPECT_FALSE(cache.IsCached("x", hash));
    auto writer = cache.CreateWriter("x", 0, hash);
    EXPECT_TRUE(writer->IsDone());
    EXPECT_EQ(writer->Error(), "Bundle hash is invalid: \"" + hash + "\"");
  }
}

TEST_F(AssetCacheTest, ExactResolutionPrefersTheCacheOverThePackage) {
  folders_.WritePacked("AssetBundle/ui/login-" + Hash('a'), "packed a");
  folders_.WritePacked("AssetBundle/ui/login-" + Hash('b'), "packed b");
  folders_.WritePacked("AssetBundle/file_info.txt", "info");
  // A nonzero offset makes packed and cached answers differ: 16 for a file in the package, 0 for
  // one in the cache.
  AssetCache cache = MakeCache(16);
  // Planted after the cache was built, so lookups have to notice files that appear later.
  fs::path cachedB = folders_.WriteCached("ui/login-" + Hash('b'), "cached b");

  bool inCache = true;
  EXPECT_EQ(cache.ResolvePath("ui/login", Hash('a'), inCache),
            (folders_.PackageFolder() / ("AssetBundle/ui/login-" + Hash('a'))).string());
  EXPECT_FALSE(inCache);
  EXPECT_EQ(cache.ByteOffset(inCache), 16u);
  EXPECT_EQ(cache.ResolvePath("ui/login", Hash('b'), inCache), cachedB.string());
  EXPECT_TRUE(inCache);
  EXPECT_EQ(cache.ByteOffset(inCache), 0u);
  EXPECT_EQ(cache.ResolvePath("ui/login", Hash('c'), inCache), "");
  EXPECT_EQ(cache.ResolvePath("file_info.txt", inCache),
            (folders_.PackageFolder() / "AssetBundle/file_info.txt").string());
  EXPECT_TRUE(cache.IsCached("ui/login", Hash('a'))) << "packed only";
  EXPECT_FALSE(cache.IsCached("ui/login", Hash('c')));
}

TEST_F(AssetCacheTest, AnyHashPicksTheNewestCachedVersionAndNothingElse) {
  AssetCache cache(folders_.Persistent().string(), nullptr);
  fs::path older = folders_.WriteCached("ui/login-" + Hash('1'), "v1");
  fs::path newer = folders_.WriteCached("ui/login-" + Hash('2'), "v2");
  // Explicit times keep the order clear, since files written back to back could share a timestamp.
  // The newer version is still an hour old, so the decoys written below with the current time
  // would win a choice made by time alone.
  fs::last_write_time(older, fs::file_time_type::clock::now() - std::chrono::hours(2));
  fs::last_write_time(newer, fs::file_time_type::clock::now() - std::chrono::hours(1));
  // Newer files that are not versions of ui/login: a download in progress, a bundle whose name shares the
  // prefix, a bad hash, the hashless copy.
  folders_.WriteCached("ui/login-" + Hash('3') + ".temp", "partial");
  folders_.WriteCached("ui/login-extra-" + Hash('4'), "another bundle");
  folders_.WriteCached("ui/loginx-" + Hash('5'), "another bundle");
  folders_.WriteCached("ui/login-" + Hash('z'), "bad hash");
  folders_.WriteCached("ui/login", "hashless");

  bool inCache = false;
  // Hash 9 is not cached, which forces the fallback from the exact version to the newest one.
  EXPECT_EQ(cache.ResolvePathAnyHash("ui/login", Hash('9'), inCache), newer.string());
  EXPECT_TRUE(inCache);
  EXPECT_EQ(cache.ResolvePathAnyHash("ui/login", "", inCache), newer.string())
      << "an unlisted bundle has no hash";
  EXPECT_EQ(cache.ResolvePathAnyHash("ui/login", Hash('1'), inCache), older.string())
      << "the exact version first";
  // "ui/log" is a plain prefix of "ui/login", so matching by prefix without the separating dash
  // would wrongly find a version here.
  EXPECT_EQ(cache.ResolvePathAnyHash("ui/log", Hash('9'), inCache), "");
}

TEST_F(AssetCacheTest, AnyHashFallsBackToTheFirstPackedVersionOfThatBundle) {
  folders_.WritePacked("AssetBundle/ui/login-extra-" + Hash('1'), "another bundle");
  folders_.WritePacked("AssetBundle/ui/login-" + Hash('2') + ".temp", "not a version");
  folders_.WritePacked("AssetBundle/ui/login-" + Hash('3'), "packed 3");
  folders_.WritePacked("AssetBundle/ui/login-" + Hash('4'), "packed 4");
  AssetCache cache = MakeCache();
  bool inCache = true;
  EXPECT_EQ(cache.ResolvePathAnyHash("ui/login", Hash('9'), inCache),
            (folders_.PackageFolder() / ("AssetBundle/ui/login-" + Hash('3'))).string());
  EXPECT_FALSE(inCache);
  // The whole bundle path has to match. The file name alone, without "ui/", finds nothing.
  EXPECT_EQ(cache.ResolvePathAnyHash("login", Hash('9'), inCache), "") << "another folder";
}

TEST_F(AssetCacheTest, VersionTextComesFromTheCacheElseThePackage) {
  EXPECT_EQ(AssetCache(folders_.Persistent().string(), nullptr).ReadVersion(), "");
  folders_.WritePacked("AssetBundle/version.txt", "1.0.0");
  AssetCache cache = MakeCache(4);
  // All five characters come back although the pack has offset 4, so the offset is not cut from
  // the text.
  EXPECT_EQ(cache.ReadVersion(), "1.0.0");

  // No cached file has been planted yet, so saving has to work without an existing cache folder.
  cache.SaveVersion("1.2.0");
  EXPECT_EQ(testing_support::TempDir::Read(folders_.CacheFolder() / "version.txt"), "1.2.0");
  EXPECT_EQ(cache.ReadVersion(), "1.2.0");
  cache.SaveVersion("1.3");
  EXPECT_EQ(cache.ReadVersion(), "1.3") << "replaced, not appended";

  // A UTF-8 byte order mark has to be dropped before the text. The literal is split because a hex
  // escape takes in every hex digit that follows, and would swallow the "2".
  folders_.WriteCached("version.txt",
                       "\xEF\xBB\xBF"
                       "2.0");
  EXPECT_EQ(cache.ReadVersion(), "2.0");
  // The same for UTF-16 little-endian: a two-byte mark and three two-byte characters make 8 bytes.
  // The length is given because the text contains zeros, and the split before "1" stops "\0" from
  // growing into the octal escape "\01".
  folders_.WriteCached("version.txt", std::string("\xFF\xFE"
                                                  "3\0.\0"
                                                  "1\0",
                                                  8));
  EXPECT_EQ(cache.ReadVersion(), "3.1");
}

TEST_F(AssetCacheTest, FileInfoComesFromTheCacheElseThePackage) {
  // With neither source the result tests false. Otherwise it holds the raw bytes of the file.
  EXPECT_FALSE(AssetCache(folders_.Persistent().string(), nullptr).ReadFileInfo());
  folders_.WritePacked("AssetBundle/file_info.txt", "packed info");
  AssetCache cache = MakeCache(3);
  EXPECT_EQ(cache.ReadFileInfo(),
            std::vector<uint8_t>({'p', 'a', 'c', 'k', 'e', 'd', ' ', 'i', 'n', 'f', 'o'}));
  folders_.WriteCached("file_info.txt", "ok");
  EXPECT_EQ(cache.ReadFileInfo(), std::vector<uint8_t>({'o', 'k'}));
}

TEST_F(AssetCacheTest, AnEngineIndexMissingOrMalformedIsReportedOnceAndLeavesTheCacheServing) {
  // The default constructor used below takes its folders from this process-wide configuration, so
  // both paths have to be set before the cache is built and cleared at the end.
  base::HostConfig::Current().Set("application.persistentDataPath", folders_.Persistent().string());
  base::HostConfig::Current().Set("application.streamingAssetsPath", folders_.PackageFolder().string());
  folders_.WritePacked("AssetBundle/ui/packed-" + Hash('p'), "packed only");
  folders_.WriteCached("ui/login-" + Hash('a'), "cached");
  folders_.WriteCached("version.txt", "7");
  auto console = std::make_shared<engine::CaptureSink>();
  engine::Console::Instance().AddSink(console);
  struct Case {
    const char* index;  // nullptr: no index file
    engine::LogType reported;
  };
  // The order matters: the malformed index written for the second case stays in the package, so
  // the case without an index has to run first.
  for (const Case& c : {Case{nullptr, engine::LogType::Warning}, Case{"{not json", engine::LogType::Error}}) {
    SCOPED_TRACE(c.index ? c.index : "no index");
    if (c.index) folders_.WritePacked("StreamAssetsFile.txt", c.index);
    // The sink is shared by both rounds, so it is emptied just before construction to count only
    // this cache's messages.
    console->Clear();
    AssetCache cache;
    // One entry in total and one of the expected type together prove that nothing else was logged.
    EXPECT_EQ(console->entries().size(), 1u);
    ASSERT_EQ(console->messages(c.reported).size(), 1u);
    EXPECT_NE(console->messages(c.reported)[0].find("StreamAssetsFile.txt"), std::string::npos);
    EXPECT_TRUE(cache.IsCached("ui/login", Hash('a')));
    EXPECT_FALSE(cache.IsCached("ui/packed", Hash('p'))) << "what only the package has is not found";
    EXPECT_EQ(cache.ReadVersion(), "7");
    EXPECT_EQ(cache.LoadFromFile("ui/packed", Hash('p'), true), nullptr);
  }
  engine::Console::Instance().RemoveSink(console);
  base::HostConfig::Current().Clear();
}

TEST_F(AssetCacheTest, ClearingAndDeletingRemoveOnlyWhatExists) {
  AssetCache cache(folders_.Persistent().string(), nullptr);
  // Clearing a folder that does not exist is harmless and does not create it.
  cache.ClearCache();
  EXPECT_FALSE(fs::exists(folders_.CacheFolder()));

  fs::path hashed = folders_.WriteCached("ui/login-" + Hash('a'), "a");
  fs::path hashless = folders_.WriteCached("ui/login", "plain");
  // This version does not exist, and deleting it has to pass quietly.
  cache.DeleteCached("ui/login", Hash('b'));
  cache.DeleteCached("ui/login", Hash('a'));
  EXPECT_FALSE(fs::exists(hashed));
  EXPECT_TRUE(fs::exists(hashless));
  // Without a hash only the hashless copy is meant, just as the call with a hash left that copy
  // alone.
  cache.DeleteCached("ui/login");
  EXPECT_FALSE(fs::exists(hashless));

  folders_.WriteCached("x", "x");
  cache.ClearCache();
  EXPECT_FALSE(fs::exists(folders_.CacheFolder()));
  EXPECT_EQ(cache.CachePath(), folders_.CacheFolder().string()) << "the path is kept";
}

}  // namespace
