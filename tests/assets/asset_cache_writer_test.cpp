// test-labels: threads
#include "assets/asset_cache_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/asset_cache.h"
#include "base/host_config.h"
#include "base/md5.h"
#include "cache_test_support.h"
#include "engine/web/web_request.h"
#include "peers/http_test_server.h"

namespace {

using cache_test::CacheFolders;
using cache_test::Hash;
using cache_test::WaitUntil;
using Halcyra::AssetCache;
using Halcyra::AssetCacheWriter;
using testing_peers::HttpRoute;
using testing_peers::HttpTestServer;
using testing_support::TempDir;
namespace fs = std::filesystem;

// Runs writers end to end: a local server answers a web request, the writer follows that request,
// and the finished file is looked up in the cache folder.
class AssetCacheWriterTest : public ::testing::Test {
 protected:
  // The configuration is shared by the whole process, so settings left by another test are dropped
  // first.
  void SetUp() override { base::HostConfig::Current().Clear(); }

  // Serves the body, downloads it through the writer and steps the writer until it is done.
  std::shared_ptr<AssetCacheWriter> Download(std::shared_ptr<AssetCacheWriter> writer, HttpRoute route) {
    // The counter gives each download its own route, starting with "/bundle1", so a test can
    // download several times without replacing an earlier answer.
    std::string path = "/bundle" + std::to_string(++routes_);
    server_.Route(path, std::move(route));
    auto request = engine::WebRequest::Get(server_.Url(path));
    writer->SetRequest(request);
    request->Send();
    // Update has to be called repeatedly, because it is the step that notices the finished request
    // and passes the result on for writing.
    EXPECT_TRUE(WaitUntil([&] {
      writer->Update();
      return writer->IsDone();
    }));
    return writer;
  }

  // Has to stay above cache_, whose initializer reads it; members are initialized in the order
  // they are declared.
  CacheFolders folders_;
  AssetCache cache_{folders_.Persistent().string(), nullptr};
  HttpTestServer server_;
  int routes_ = 0;
};

TEST_F(AssetCacheWriterTest, ANewVersionReplacesTheOlderOnesOfThatBundleOnly) {
  fs::path old = folders_.WriteCached("ui/login-" + Hash('a'), "old");
  fs::path hashless = folders_.WriteCached("ui/login", "hashless");
  fs::path neighbour = folders_.WriteCached("ui/login-extra-" + Hash('b'), "another bundle");
  std::string body = "new version of ui/login";
  std::string md5 = base::Md5Hex(body);

  // Size and MD5 both describe the real body, so this write passes both checks.
  auto writer = Download(cache_.CreateWriter("ui/login", static_cast<int32_t>(body.size()), md5),
                         HttpRoute::Text(body));
  EXPECT_EQ(writer->Error(), "");
  EXPECT_EQ(writer->GetState(), AssetCacheWriter::kWritten);
  EXPECT_EQ(TempDir::Read(folders_.CacheFolder() / ("ui/login-" + md5)), body);
  EXPECT_FALSE(fs::exists(writer->TempPath()));
  EXPECT_FALSE(fs::exists(old));
  EXPECT_TRUE(fs::exists(hashless));
  // The neighbour also starts with "ui/login-", but what follows is "extra-" and a hash, not a
  // hash alone, so it counts as another bundle.
  EXPECT_TRUE(fs::exists(neighbour));

  // The opposite direction: the hashless file is replaced and the version written above goes away.
  // With no size or hash given, the body is accepted as it comes.
  auto plain = Download(cache_.CreateWriter("ui/login"), HttpRoute::Text("plain"));
  EXPECT_EQ(plain->Error(), "");
  EXPECT_EQ(TempDir::Read(hashless), "plain");
  EXPECT_FALSE(fs::exists(folders_.CacheFolder() / ("ui/login-" + md5)))
      << "a hashless write removes the versions";
  EXPECT_TRUE(fs::exists(neighbour));
}

TEST_F(AssetCacheWriterTest, TheWriterThreadCreatesMissingFolders) {
  std::string md5 = base::Md5Hex(std::string("deep"));
  // Size 0 means the size is not checked, since the four-byte body is accepted.
  auto writer = Download(cache_.CreateWriter("a/b/c/deep", 0, md5), HttpRoute::Text("deep"));
  EXPECT_EQ(writer->Error(), "");
  EXPECT_EQ(TempDir::Read(folders_.CacheFolder() / ("a/b/c/deep-" + md5)), "deep");
}

TEST_F(AssetCacheWriterTest, AFailedCheckRemovesTheTemporaryFileAndKeepsTheOldTarget) {
  std::string body = "0123456789";
  struct Case {
    const char* what;
    int32_t size;
    std::string md5;
    std::string error_prefix;
  };
  // The body has 10 bytes. The first case expects 11 with the right MD5, so only the size can
  // fail; the second has the right size, so only the MD5 can.
  for (const Case& c : {Case{"short", 11, base::Md5Hex(body), AssetCacheWriter::kSizeError},
                        Case{"wrong md5", 10, Hash('c'), AssetCacheWriter::kMd5Error}}) {
    SCOPED_TRACE(c.what);
    // Planted at the very path the writer would replace, to show that the checks come before the
    // old file is touched.
    fs::path target = folders_.WriteCached("ui/login-" + c.md5, "previous");
    auto writer = Download(cache_.CreateWriter("ui/login", c.size, c.md5), HttpRoute::Text(body));
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(writer->Error().rfind(c.error_prefix, 0), 0u) << writer->Error();
    EXPECT_EQ(TempDir::Read(target), "previous");
    EXPECT_FALSE(fs::exists(writer->TempPath()));
  }
}

TEST_F(AssetCacheWriterTest, AFailedAnswerIsNeverWritten) {
  struct Case {
    HttpRoute route;
    std::string error;
  };
  HttpRoute truncated = HttpRoute::Text(std::string(1000, 'x'));
  // The connection closes after 10 bytes of an answer with a 1000-byte body.
  truncated.close_after_bytes = 10;
  // An error of "*" accepts whatever message is not empty, and an empty one leaves the message
  // unchecked. The temporary file has to be gone in every case.
  for (const Case& c : std::vector<Case>{{HttpRoute::Text("missing", 404), "404"},
                                         {HttpRoute::Text("broken", 500), "500"},
                                         {HttpRoute::Text("no content", 204), ""},
                                         {HttpRoute::Text("redirect", 304), "304"},
                                         {truncated, "*"}}) {
    SCOPED_TRACE(c.route.status);
    // The hash matches the served body, so a 404 or 500 page cannot be turned away merely for a
    // wrong MD5.
    std::string md5 = base::Md5Hex(c.route.body);
    auto writer = Download(cache_.CreateWriter("page", 0, md5), c.route);
    if (c.error == "*") {
      EXPECT_NE(writer->Error(), "");
    } else if (!c.error.empty()) {
      EXPECT_EQ(writer->Error(), c.error);
    }
    if (!writer->Error().empty()) {
      EXPECT_FALSE(fs::exists(writer->TargetPath()));
    }
    EXPECT_FALSE(fs::exists(writer->TempPath()));
  }
}

TEST_F(AssetCacheWriterTest, AnIoFailureEndsThatWriterAndTheThreadGoesOn) {
  std::string body = "bytes";
  std::string md5 = base::Md5Hex(body);
  // A file where the folder should be, and a folder where the file should go.
  folders_.WriteCached("blocked", "a file");
  // The child folder keeps the occupant from being removed as an empty directory, so the final
  // replacement has to fail.
  fs::create_directories(folders_.CacheFolder() / ("taken-" + md5) / "inside");

  auto blocked = Download(cache_.CreateWriter("blocked/name", 0, md5), HttpRoute::Text(body));
  EXPECT_EQ(blocked->Error().rfind("WriterError,cannot create folder", 0), 0u) << blocked->Error();
  auto taken = Download(cache_.CreateWriter("taken", 0, md5), HttpRoute::Text(body));
  EXPECT_EQ(taken->Error().rfind("WriterError,cannot replace", 0), 0u) << taken->Error();
  EXPECT_FALSE(fs::exists(taken->TempPath()));
  EXPECT_TRUE(fs::is_directory(taken->TargetPath())) << "the occupant is left alone";

  // Succeeds only if the writing thread survived both failures.
  auto next = Download(cache_.CreateWriter("fine", 0, md5), HttpRoute::Text(body));
  EXPECT_EQ(next->Error(), "");
  EXPECT_EQ(TempDir::Read(next->TargetPath()), body);
}

TEST_F(AssetCacheWriterTest, AReadOnlyCacheFolderFailsTheWriterAndTheThreadGoesOn) {
  fs::create_directories(folders_.CacheFolder());
  // Read and execute stay set so the folder can still be entered, while creating anything in it is
  // refused.
  fs::permissions(folders_.CacheFolder(), fs::perms::owner_read | fs::perms::owner_exec);
  // A privileged user can write despite the mode, which would make the expected failure
  // impossible. The mode is restored before skipping so the folder can be cleaned up.
  if (access(folders_.CacheFolder().c_str(), W_OK) == 0) {
    fs::permissions(folders_.CacheFolder(), fs::perms::owner_all);
    GTEST_SKIP() << "permissions are not enforced for this user";
  }
  std::string md5 = base::Md5Hex(std::string("x"));
  auto refused = Download(cache_.CreateWriter("ro", 0, md5), HttpRoute::Text("x"));
  // Restored before the checks, because the next writer needs the folder writable.
  fs::permissions(folders_.CacheFolder(), fs::perms::owner_all);
  EXPECT_EQ(refused->Error().rfind("WriterError,cannot create", 0), 0u) << refused->Error();
  auto next = Download(cache_.CreateWriter("rw", 0, md5), HttpRoute::Text("x"));
  EXPECT_EQ(next->Error(), "");
}

TEST_F(AssetCacheWriterTest, ManyWritersQueuedAtOnceAllLand) {
  std::vector<std::shared_ptr<AssetCacheWriter>> writers;
  std::vector<std::shared_ptr<engine::WebRequest>> requests;
  // All twelve requests are sent before the first Update, so many writers can be waiting at the
  // same time.
  for (int i = 0; i < 12; ++i) {
    std::string body = "bundle " + std::to_string(i);
    std::string path = "/many" + std::to_string(i);
    server_.Route(path, HttpRoute::Text(body));
    writers.push_back(cache_.CreateWriter("many/b" + std::to_string(i), 0, base::Md5Hex(body)));
    requests.push_back(engine::WebRequest::Get(server_.Url(path)));
    writers.back()->SetRequest(requests.back());
    requests.back()->Send();
  }
  ASSERT_TRUE(WaitUntil([&] {
    bool all = true;
    for (auto& writer : writers) {
      // Kept outside the && below, which would stop evaluating after the first unfinished writer
      // and leave the later ones without their Update.
      writer->Update();
      all = all && writer->IsDone();
    }
    return all;
  }));
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(writers[i]->Error(), "");
    EXPECT_EQ(TempDir::Read(writers[i]->TargetPath()), "bundle " + std::to_string(i));
  }
}

TEST_F(AssetCacheWriterTest, OfTwoVersionsQueuedTogetherTheLaterOneStays) {
  std::vector<std::shared_ptr<AssetCacheWriter>> writers;
  for (const std::string body : {"version one", "version two"}) {
    std::string path = "/" + base::Md5Hex(body);
    server_.Route(path, HttpRoute::Text(body));
    auto request = engine::WebRequest::Get(server_.Url(path));
    writers.push_back(cache_.CreateWriter("twice", 0, base::Md5Hex(body)));
    writers.back()->SetRequest(request);
    request->Send();
  }
  // Both answers have to be in before either Update. The order of the two Update calls then
  // decides which version is written last, not the speed of the downloads.
  ASSERT_TRUE(WaitUntil([&] { return writers[0]->Request()->IsDone() && writers[1]->Request()->IsDone(); }));
  writers[0]->Update();
  writers[1]->Update();
  // No Update is needed from here: once handed over, the writes finish on their own thread.
  ASSERT_TRUE(WaitUntil([&] { return writers[0]->IsDone() && writers[1]->IsDone(); }));
  // The second write removed the first as an older version of the same bundle.
  EXPECT_FALSE(fs::exists(writers[0]->TargetPath()));
  EXPECT_EQ(TempDir::Read(writers[1]->TargetPath()), "version two");
}

TEST_F(AssetCacheWriterTest, EveryCacheSharesOneWriterThread) {
  AssetCache second(folders_.Persistent().string(), nullptr);
  AssetCache third(folders_.Persistent().string(), nullptr);
  int writers = 0;
  // Linux lists each thread of the process as a folder here, with its name and a newline in
  // "comm". The fixture's cache and the two above make three caches, yet one such thread is
  // expected.
  for (const auto& task : fs::directory_iterator("/proc/self/task")) {
    writers += TempDir::Read(task.path() / "comm") == "cache-writer\n";
  }
  EXPECT_EQ(writers, 1);
}

}  // namespace
