// test-labels: threads
#include "assets/asset_bundle_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/asset_cache.h"
#include "assets/bundle_download_scheduler.h"
#include "assets/bundle_load_task.h"
#include "base/host_config.h"
#include "base/md5.h"
#include "cache_test_support.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_writer.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "peers/http_test_server.h"

namespace {

using cache_test::CacheFolders;
using cache_test::Hash;
using cache_test::WaitUntil;
using Halcyra::AssetBundleLoader;
using Halcyra::AssetCache;
using Halcyra::BundleDownloadScheduler;
using Halcyra::BundleLoadTask;
using Halcyra::WaitLoadAssetBundle;
using Halcyra::WaitUpdateAssetBundle;
using testing_peers::HttpRoute;
using testing_peers::HttpTestServer;
namespace fs = std::filesystem;

// The same name has to give the same bytes on every call. Tests build a bundle once to serve or
// pack it and again to get its md5 or size, and these would not match if the writer's output
// varied.
std::string BundleBytes(const std::string& name) {
  engine::BundleWriter writer(name);
  writer.AddAsset("main.txt", "TextAsset", "contents of " + name);
  return writer.Build();
}

// The files of the cache folder, relative to it, in name order.
std::vector<std::string> CacheFiles(const fs::path& folder) {
  std::vector<std::string> files;
  // A missing folder counts as an empty one, so a test can expect no files whether or not the
  // cache has created its folder yet. The iterator below would throw on a missing folder.
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Folders are left out, so an empty "ui" folder that remains after its bundle is deleted does
    // not count as cache content.
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).string());
  }
  // The directory iterator gives no fixed order, so the names are sorted before tests compare them
  // with a list.
  std::sort(files.begin(), files.end());
  return files;
}

// Joins a real cache, scheduler and loader to a local HTTP server and drives them frame by frame
// from the test. The scheduler's callbacks record starts and finishes in events_ in the order they
// come. The host settings, the download address, the console and the open bundles are shared by
// the whole process, so SetUp and TearDown reset them to keep one test from changing the next.
class AssetBundleLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base::HostConfig::Current().Clear();
    engine::Console::Instance().AddSink(console_);
    BundleLoadTask::SetDownloadingURL(server_.Url("/dl"));
    // TearDown does not reset the variant, so it is cleared here. Otherwise the one set by the
    // test of percent encoding would still be in force in a later test.
    BundleLoadTask::SetDefualtUrlVariant("");
    BundleLoadTask::SetBundleSizeSource(nullptr);
    scheduler_.AddDownloadStart([this](const std::string& url) { events_.push_back("start " + url); });
    scheduler_.AddDownloadFinish([this](const std::string& url) { events_.push_back("finish " + url); });
  }
  void TearDown() override {
    // The engine refuses to open a bundle that is already open, so one left over from this test
    // could make a later test fail.
    engine::AssetBundle::UnloadAllAssetBundles(true);
    engine::Console::Instance().RemoveSink(console_);
    BundleLoadTask::SetDownloadingURL("");
    base::HostConfig::Current().Clear();
  }

  // Serves a bundle at "/dl/<name>" and gives its md5.
  std::string Serve(const std::string& name) {
    // The route and the md5 come from the same bytes, so a request with the returned hash passes
    // the check after the download.
    std::string bytes = BundleBytes(name);
    server_.Route("/dl/" + name, HttpRoute::Text(bytes));
    return base::Md5Hex(bytes);
  }
  // Joins the name and v without encoding them, so it matches the loader's addresses just for
  // names that need no escapes.
  std::string Url(const std::string& name, const std::string& v) {
    return server_.Url("/dl/" + name + "?v=" + v);
  }

  // No host loop runs in these tests, so the loader and the engine are both stepped by hand, by a
  // sixtieth of a second of engine time.
  void Frame() {
    loader_.Update();
    engine::Engine::Instance().Step(1.0 / 60.0);
  }
  template <class Wait>
  bool Finish(const std::shared_ptr<Wait>& wait) {
    // The wait also ends when the request fails, so true means finished and not succeeded. Callers
    // assert the result first and then look at Error and AssetBundle.
    return WaitUntil([&] {
      Frame();
      return !wait->keepWaiting();
    });
  }
  // Steps until the loader holds no live task.
  bool Settle() {
    // Needed after Dispose, which ends the waits at once while their downloads go on. Finish would
    // return too early there.
    return WaitUntil([&] {
      Frame();
      return loader_.LiveTaskCount() == 0;
    });
  }

  // The order of these members matters. The cache takes its path from folders_, and the loader
  // takes the cache and the scheduler, so they must be declared, and thereby constructed, before
  // it.
  CacheFolders folders_;
  AssetCache cache_{folders_.Persistent().string(), nullptr};
  BundleDownloadScheduler scheduler_;
  AssetBundleLoader loader_{cache_, scheduler_};
  HttpTestServer server_;
  std::vector<std::string> events_;
  std::shared_ptr<engine::CaptureSink> console_ = std::make_shared<engine::CaptureSink>();
};

TEST_F(AssetBundleLoaderTest, DownloadsIntoTheCacheAndOpensFromIt) {
  std::string md5 = Serve("ui/login");
  auto wait = loader_.DownloadOrLoad("ui/login", md5);
  // True before the first frame has run, so a caller can ask right after the request.
  EXPECT_TRUE(loader_.IsDownloading("ui/login", md5));
  ASSERT_TRUE(Finish(wait));
  ASSERT_EQ(wait->Error(), std::nullopt);
  ASSERT_NE(wait->AssetBundle(), nullptr);
  EXPECT_EQ(wait->AssetBundle()->name(), "ui/login");
  // A cached file is named after the bundle, a dash and the hash. The slash in "ui/login" makes a
  // subfolder.
  EXPECT_EQ(CacheFiles(folders_.CacheFolder()), std::vector<std::string>{"ui/login-" + md5});
  ASSERT_EQ(server_.RequestCount(), 1u);
  EXPECT_EQ(server_.Requests()[0].target, "/dl/ui/login?v=" + md5);
  EXPECT_EQ(events_,
            (std::vector<std::string>{"start " + Url("ui/login", md5), "finish " + Url("ui/login", md5)}));
  EXPECT_FALSE(loader_.IsDownloading("ui/login", md5));
  EXPECT_EQ(wait->Task()->BytesDownloaded(), static_cast<int32_t>(BundleBytes("ui/login").size()));
  EXPECT_EQ(wait->Task()->Progress(), 1.0f);
  // SetUp leaves the bundle size source empty, and the content length stays 0 even though the
  // whole file was received.
  EXPECT_EQ(wait->Task()->ContentLength(), 0);

  // The bundle has to be closed first, because a second open of the same file is refused while it
  // is still loaded.
  wait->AssetBundle()->Unload(true);
  EXPECT_TRUE(loader_.IsCached("ui/login", md5));
  auto again = loader_.DownloadOrLoad("ui/login", md5);
  ASSERT_TRUE(Finish(again));
  EXPECT_NE(again->AssetBundle(), nullptr);
  EXPECT_EQ(server_.RequestCount(), 1u) << "opened from the cache";
}

TEST_F(AssetBundleLoaderTest, AFailedDownloadEndsTheTaskAndLeavesNothingInTheCache) {
  std::string bytes = BundleBytes("b");
  HttpRoute truncated = HttpRoute::Text(bytes);
  // The server hangs up after half of the bytes, so the transfer itself fails. Its error text
  // comes from the transport, which is why the case accepts any text that is not empty.
  truncated.close_after_bytes = bytes.size() / 2;
  struct Case {
    std::string what;
    HttpRoute route;
    std::string md5;
    std::string error;  // "*": some transport error
  };
  // All cases use the same bundle name and the same loader, so a failed task or a half-written
  // file left by one case would disturb the next. Just the first case asks for a wrong hash. The
  // others ask for the right one and fail on the way.
  for (const Case& c : std::vector<Case>{
           {"wrong md5", HttpRoute::Text(bytes), Hash('a'), Halcyra::AssetCacheWriter::kMd5Error},
           {"not found", HttpRoute::Text("gone", 404), base::Md5Hex(bytes), "404"},
           {"server error", HttpRoute::Text("oops", 500), base::Md5Hex(bytes), "500"},
           {"truncated", truncated, base::Md5Hex(bytes), "*"}}) {
    SCOPED_TRACE(c.what);
    server_.Route("/dl/b", c.route);
    auto wait = loader_.DownloadOrLoad("b", c.md5);
    ASSERT_TRUE(Finish(wait));
    ASSERT_TRUE(wait->Error());
    if (c.error == "*") {
      EXPECT_FALSE(wait->Error()->empty());
    } else {
      // rfind from position 0 tests for a prefix, so the error must begin with the status code or
      // the md5 message and may go on after it.
      EXPECT_EQ(wait->Error()->rfind(c.error, 0), 0u) << *wait->Error();
    }
    EXPECT_EQ(wait->AssetBundle(), nullptr);
    EXPECT_EQ(CacheFiles(folders_.CacheFolder()), std::vector<std::string>{});
    EXPECT_EQ(scheduler_.RunningCount(), 0u);
    EXPECT_EQ(loader_.LiveTaskCount(), 0u);
  }
}

TEST_F(AssetBundleLoaderTest, AStalledServerEndsAsAFailedDownloadThroughTheLowSpeedTimeOut) {
  // The server sends 10 bytes and then stalls. With these settings a transfer that stays below 100
  // bytes a second for 1 second is given up, which keeps the test short. They are set before the
  // request so that the download starts with them.
  base::HostConfig::Current().Set("web.lowSpeedTimeSeconds", "1");
  base::HostConfig::Current().Set("web.lowSpeedLimitBytesPerSecond", "100");
  std::string bytes = BundleBytes("slow");
  HttpRoute stalled = HttpRoute::Text(bytes);
  stalled.stall_after_bytes = 10;
  server_.Route("/dl/slow", stalled);
  auto wait = loader_.UpdateBundle("slow", base::Md5Hex(bytes));
  ASSERT_TRUE(Finish(wait));
  ASSERT_TRUE(wait->Error());
  EXPECT_FALSE(wait->Error()->empty());
  EXPECT_EQ(CacheFiles(folders_.CacheFolder()), std::vector<std::string>{});
  EXPECT_EQ(scheduler_.RunningCount(), 0u);
}

TEST_F(AssetBundleLoaderTest, ARedirectIsFollowedToTheBundle) {
  std::string bytes = BundleBytes("moved");
  server_.Route("/dl/moved", HttpRoute::Redirect("/elsewhere/moved"));
  server_.Route("/elsewhere/moved", HttpRoute::Text(bytes));
  // The hash is that of the bundle at the second address, so following the redirect is the one way
  // to pass the check.
  auto wait = loader_.DownloadOrLoad("moved", base::Md5Hex(bytes));
  ASSERT_TRUE(Finish(wait));
  EXPECT_EQ(wait->Error(), std::nullopt);
  EXPECT_NE(wait->AssetBundle(), nullptr);
}

TEST_F(AssetBundleLoaderTest, HostileNamesAndHashesFailBeforeAnythingIsFetchedOrWritten) {
  // The hash belongs to a bundle that the server really offers, so in the first loop the name
  // alone can be the reason for a refusal. The second loop turns this round, with a good name and
  // bad hashes.
  std::string md5 = Serve("x");
  for (const std::string& name : {std::string("../x"), std::string("/abs"), std::string("a\\b")}) {
    SCOPED_TRACE(name);
    std::string error = "Bundle name is invalid: \"" + name + "\"";
    // Error is read without stepping a frame, so the refusal has to be ready when the call
    // returns. LoadBundleSync has no wait object to carry a message and answers with null.
    EXPECT_EQ(loader_.DownloadOrLoad(name, md5)->Error(), error);
    EXPECT_EQ(loader_.DownloadOrLoad(name)->Error(), error);
    EXPECT_EQ(loader_.UpdateBundle(name, md5)->Error(), error);
    EXPECT_EQ(loader_.UpdateBundle(name)->Error(), error);
    EXPECT_EQ(loader_.LoadBundleAsync(name, md5)->Error(), error);
    EXPECT_EQ(loader_.LoadBundleSync(name, md5), nullptr);
  }
  // The three hashes are a path, a well-formed hash with a path behind it, and one that is too
  // short. The second fails if just the start of the hash is checked.
  for (const std::string& hash : {std::string("../../etc/passwd"), Hash('a') + "/x", std::string("abc")}) {
    SCOPED_TRACE(hash);
    std::string error = "Bundle hash is invalid: \"" + hash + "\"";
    auto wait = loader_.DownloadOrLoad("x", hash);
    EXPECT_FALSE(wait->keepWaiting());
    EXPECT_EQ(wait->Error(), error);
    EXPECT_EQ(loader_.UpdateBundle("x", hash)->Error(), error);
  }
  // An empty hash is an error with a shorter message. It is not the same as giving no hash at all,
  // which is a valid request.
  EXPECT_EQ(loader_.DownloadOrLoad("x", "")->Error(), "Bundle hash is invalid");
  EXPECT_EQ(loader_.LiveTaskCount(), 0u);
  EXPECT_EQ(scheduler_.RunningCount(), 0u);
  EXPECT_EQ(server_.RequestCount(), 0u);
  // Not even the folder may exist, which is stricter than finding no files in it.
  EXPECT_FALSE(fs::exists(folders_.CacheFolder()));
}

TEST_F(AssetBundleLoaderTest, NamesAndVariantsArePercentEncodedInTheUrl) {
  std::string bytes = BundleBytes("ui/my bundle#1");
  // The space becomes %20 and the # becomes %23, since a bare # would end the path. The slash
  // stays as a separator. The cache file further down keeps the name without escapes.
  server_.Route("/dl/ui/my%20bundle%231", HttpRoute::Text(bytes));
  auto hashed = loader_.DownloadOrLoad("ui/my bundle#1", base::Md5Hex(bytes));
  ASSERT_TRUE(Finish(hashed));
  EXPECT_EQ(hashed->Error(), std::nullopt);
  EXPECT_TRUE(fs::exists(folders_.CacheFolder() / ("ui/my bundle#1-" + base::Md5Hex(bytes))));

  // A request without a hash sends the variant as v instead. Unescaped, "a b&c=d" would end the
  // value at the & and start a second parameter c.
  BundleLoadTask::SetDefualtUrlVariant("a b&c=d");
  server_.Route("/dl/file_info.txt", HttpRoute::Text("info"));
  auto hashless = loader_.UpdateBundle("file_info.txt");
  ASSERT_TRUE(Finish(hashless));
  EXPECT_EQ(hashless->Error(), std::nullopt);
  EXPECT_EQ(server_.Requests().back().target, "/dl/file_info.txt?v=a%20b%26c%3Dd");
  EXPECT_EQ(cache_.ReadFileInfo(), std::vector<uint8_t>({'i', 'n', 'f', 'o'}));
}

TEST_F(AssetBundleLoaderTest, RequestsForOneBundleShareOneTask) {
  std::string md5 = Serve("shared");
  auto first = loader_.DownloadOrLoad("shared", md5);
  auto second = loader_.DownloadOrLoad("shared", md5);
  // The second request joins the task of the first while it is pending, so the bundle is fetched
  // once and both waits end together.
  EXPECT_EQ(first->Task(), second->Task());
  ASSERT_TRUE(Finish(first));
  ASSERT_TRUE(Finish(second));
  EXPECT_NE(second->AssetBundle(), nullptr);
  EXPECT_EQ(server_.RequestCount(), 1u);

  std::string other = Serve("pending");
  // The update would just fill the cache. The open that follows takes over its task and does not
  // start a second download, so the request count grows from 1 to 2 and not to 3.
  auto update = loader_.UpdateBundle("pending", other);
  auto open = loader_.DownloadOrLoad("pending", other);
  EXPECT_FALSE(open->Task()->IsDownloadOnly()) << "the pending update now opens the bundle too";
  ASSERT_TRUE(Finish(open));
  EXPECT_FALSE(update->keepWaiting());
  EXPECT_EQ(update->Error(), std::nullopt);
  EXPECT_NE(open->AssetBundle(), nullptr);
  EXPECT_EQ(server_.RequestCount(), 2u);
}

TEST_F(AssetBundleLoaderTest, AtMostFourDownloadsRunAndTheNextStartsWhenOneFinishes) {
  std::vector<std::string> names = {"q0", "q1", "q2", "q3", "q4", "q5"};
  std::vector<std::string> md5s;
  for (const std::string& name : names) md5s.push_back(Serve(name));
  server_.Route("/dl/q1", HttpRoute::Text("missing", 404));  // failures free their place too
  std::vector<std::shared_ptr<WaitLoadAssetBundle>> waits;
  for (size_t i = 0; i < names.size(); ++i) waits.push_back(loader_.DownloadOrLoad(names[i], md5s[i]));
  EXPECT_EQ(scheduler_.RunningCount(), 4u);
  EXPECT_EQ(scheduler_.WaitingCount(), 2u);
  // Dispose ends the six waits with the disposed error but lets both running and queued downloads
  // finish, so the files can still be checked below.
  loader_.Dispose();  // q0 to q5 now only refresh the cache

  ASSERT_TRUE(Settle());
  int running = 0;
  int most = 0;
  // Replays the events with +1 for a start and -1 for a finish. The highest sum is the most
  // downloads that ran at once, and a final sum of 0 means that each start had its finish.
  for (const std::string& event : events_) {
    running += event.rfind("start ", 0) == 0 ? 1 : -1;
    most = std::max(most, running);
  }
  EXPECT_EQ(most, 4);
  EXPECT_EQ(running, 0);
  // Six starts and six finishes. The failed q1 reports a finish like the others.
  ASSERT_EQ(events_.size(), 12u);
  EXPECT_EQ(events_[4].rfind("finish ", 0), 0u) << "a place frees before the fifth starts";
  // Events 0 to 3 are the first four starts and event 4 is the first finish, whichever bundle it
  // belongs to. The next start must be q4, the one that has waited longest.
  EXPECT_EQ(events_[5], "start " + Url("q4", md5s[4]));
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(waits[i]->Error(), WaitLoadAssetBundle::kDisposedError);
    // q1 was answered with 404, so it is the one name without a file in the cache.
    EXPECT_EQ(fs::exists(folders_.CacheFolder() / (names[i] + "-" + md5s[i])), i != 1) << names[i];
  }
}

TEST_F(AssetBundleLoaderTest, PackedBundlesOpenWithoutDownloadAtTheirByteOffset) {
  std::string md5 = base::Md5Hex(BundleBytes("ui/packed"));
  folders_.WritePacked("AssetBundle/ui/packed-" + md5, BundleBytes("ui/packed"));
  folders_.WritePacked("AssetBundle/plain", BundleBytes("plain"));
  // The fixture's cache was made without packed files, so this test builds a cache and a loader of
  // its own.
  AssetCache cache(folders_.Persistent().string(), folders_.Pack(16));
  AssetBundleLoader loader(cache, scheduler_);

  EXPECT_FALSE(loader.UpdateBundle("ui/packed", md5)->keepWaiting());
  auto wait = loader.DownloadOrLoad("ui/packed", md5);
  // Finish steps the fixture's loader_, which would not move this one, so the loop is written out
  // here.
  ASSERT_TRUE(WaitUntil([&] {
    loader.Update();
    engine::Engine::Instance().Step(1.0 / 60.0);
    return !wait->keepWaiting();
  }));
  EXPECT_EQ(wait->Error(), std::nullopt);
  ASSERT_NE(wait->AssetBundle(), nullptr);
  EXPECT_EQ(wait->AssetBundle()->name(), "ui/packed");
  auto plain = loader.LoadBundleSync("plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->name(), "plain");
  EXPECT_EQ(server_.RequestCount(), 0u);
  // A valid name that is not stored gives null from both calls. An invalid name differs, since
  // LoadBundleAsync then returns a wait that carries an error.
  EXPECT_EQ(loader.LoadBundleSync("absent", md5), nullptr);
  EXPECT_EQ(loader.LoadBundleAsync("absent", md5), nullptr);
}

TEST_F(AssetBundleLoaderTest, IgnoringTheHashOpensAnyVersionAndNeverDownloads) {
  // The cache holds hash 1 and the request names hash 2. With the check off the older file is
  // opened, and a name with no file at all gives null because no download will follow.
  folders_.WriteCached("old-" + Hash('1'), BundleBytes("old"));
  loader_.SetIgnoreHashCheck(true);
  auto wait = loader_.DownloadOrLoad("old", Hash('2'));
  ASSERT_NE(wait, nullptr);
  ASSERT_TRUE(Finish(wait));
  EXPECT_NE(wait->AssetBundle(), nullptr);
  EXPECT_EQ(loader_.DownloadOrLoad("none", Hash('2')), nullptr);
  EXPECT_EQ(server_.RequestCount(), 0u);
}

TEST_F(AssetBundleLoaderTest, ADownloadedFileThatIsNotABundleIsDeleted) {
  // The hash is right for these bytes, so the file passes the md5 check and enters the cache. The
  // failure comes at the open, and the file is deleted so that a later request doesn't find it
  // there again.
  std::string junk = "this is not a bundle";
  server_.Route("/dl/junk", HttpRoute::Text(junk));
  auto wait = loader_.DownloadOrLoad("junk", base::Md5Hex(junk));
  ASSERT_TRUE(Finish(wait));
  EXPECT_EQ(wait->Error(),
            "The asset at: junk with hash " + base::Md5Hex(junk) + " in cache is not an asset bundle.");
  EXPECT_EQ(CacheFiles(folders_.CacheFolder()), std::vector<std::string>{});
}

TEST_F(AssetBundleLoaderTest, OpensOfACachedFileShareOneTaskAndARefusedNameDeletesNothing) {
  const std::string bytes = BundleBytes("ui/cached");
  const std::string md5 = base::Md5Hex(bytes);
  const fs::path file = folders_.WriteCached("ui/cached-" + md5, bytes);
  auto first = loader_.LoadBundleAsync("ui/cached", md5);
  auto second = loader_.DownloadOrLoad("ui/cached", md5);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Both kinds of request join the same open while it is pending. Two separate opens of one file
  // would make the engine refuse the second.
  EXPECT_EQ(first->Task(), second->Task()) << "one open of the file";
  ASSERT_TRUE(Finish(second));
  EXPECT_EQ(first->AssetBundle(), second->AssetBundle());
  ASSERT_NE(first->AssetBundle(), nullptr);

  // A later open while that bundle is still open is refused by the engine: the file is sound.
  auto refused = loader_.LoadBundleAsync("ui/cached", md5);
  ASSERT_NE(refused, nullptr);
  // The first task has finished and can no longer be joined, so this request makes a new one and
  // meets the bundle that is still open.
  EXPECT_NE(refused->Task(), first->Task());
  ASSERT_TRUE(Finish(refused));
  EXPECT_EQ(refused->Error(),
            "The asset at: ui/cached with hash " + md5 + " is already loaded as an asset bundle.");
  // Unlike the junk file in the test above, this one stays in the cache, because the refusal says
  // nothing about its content.
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(AssetBundleLoaderTest, UpdatesFinishAtOnceWhenThereIsNothingToDo) {
  EXPECT_EQ(loader_.UpdateBundle("x", "")->Error(), "Bundle hash is invalid");
  // The content is neither a bundle nor a match for the hash. The update still counts as done,
  // which shows that it goes by the name of the cached file and does not read it.
  folders_.WriteCached("x-" + Hash('3'), "cached");
  auto cached = loader_.UpdateBundle("x", Hash('3'));
  EXPECT_FALSE(cached->keepWaiting());
  EXPECT_EQ(cached->Error(), std::nullopt);
  EXPECT_EQ(server_.RequestCount(), 0u);
  EXPECT_EQ(loader_.LiveTaskCount(), 0u);
}

TEST_F(AssetBundleLoaderTest, WithoutADownloadBaseTheRequestFails) {
  BundleLoadTask::SetDownloadingURL("");
  EXPECT_EQ(BundleLoadTask::BuildURL("x", "v"), "");
  // Name and hash are valid here, so the request is accepted and the failure comes through the
  // wait. The last check makes sure that it gives its download place back.
  auto wait = loader_.UpdateBundle("x", Hash('4'));
  ASSERT_TRUE(Finish(wait));
  ASSERT_TRUE(wait->Error());
  EXPECT_FALSE(wait->Error()->empty());
  EXPECT_EQ(scheduler_.RunningCount(), 0u);
}

}  // namespace
