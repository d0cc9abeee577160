// test-labels: threads
#include "client/file_downloader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/host_config.h"
#include "base/md5.h"
#include "engine/core/time.h"
#include "foundation/foundation_fixture.h"
#include "peers/http_test_server.h"
#include "support/temp_dir.h"

namespace {

using Vesk::FileDownloader;
using testing_peers::HttpRoute;
using testing_peers::HttpTestServer;
using testing_support::TempDir;

std::string Content(size_t size) {
  std::string bytes(size, '\0');
  // The i / 7 term keeps bytes that lie 256 apart from being equal. A shorter result is a prefix
  // of a longer one, because a byte depends only on its index.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xff);
  return bytes;
}

HttpRoute Ranged(std::string body) {
  HttpRoute route = HttpRoute::Text(std::move(body));
  // Without this flag the server sends the whole body even when a range is requested.
  route.ranges = true;
  return route;
}

// Downloads from a local test server while the test itself advances the frames. Requests share one
// destination, and their temporary files go to a cache folder under the persistent data path, so
// what one download leaves behind is there for the next.
class FileDownloaderTest : public foundation_testing::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    base::HostConfig::Current().Clear();
    base::HostConfig::Current().Set("application.persistentDataPath", dir_.path().string());
    // Together these settings end a transfer that stays below 1 byte per second for one second, so
    // a stalled connection cannot hold up a test for long.
    base::HostConfig::Current().Set("web.lowSpeedTimeSeconds", "1");
    base::HostConfig::Current().Set("web.lowSpeedLimitBytesPerSecond", "1");
  }
  void TearDown() override {
    base::HostConfig::Current().Clear();
    FoundationTest::TearDown();
  }

  std::shared_ptr<FileDownloader::Request> NewRequest(const std::string& path, std::string md5 = {}) {
    auto request = std::make_shared<FileDownloader::Request>();
    request->url = server_.Url(path);
    request->localPath = (dir_ / "out/file.bin").string();
    request->md5 = std::move(md5);
    // The callback captures the fixture, so the request must not report after the test has ended.
    request->onComplete = [this](const std::string& outcome) { outcome_ = outcome; };
    return request;
  }

  // Starts the download and runs frames until it reports.
  std::string Download(const std::shared_ptr<FileDownloader::Request>& request, double frame_seconds = 0.02) {
    // The reset comes before the call because DownloadFile can report before it returns, and a
    // later reset would wipe out that result.
    outcome_.reset();
    FileDownloader::DownloadFile(request);
    for (int frame = 0; frame < 10000 && !outcome_; ++frame) Step(frame_seconds);
    EXPECT_TRUE(outcome_.has_value());
    // The substitute text differs from "", so a download that did not report is not taken for a
    // success.
    return outcome_.value_or("<no outcome>");
  }

  std::filesystem::path Temporary(const FileDownloader::Request& request) const {
    return FileDownloader::TemporaryPath(request);
  }

  // A missing file reads as empty text here, which is how tests show that nothing was moved into
  // place.
  std::string Destination() const { return TempDir::Read(dir_ / "out/file.bin"); }

  TempDir dir_;
  HttpTestServer server_;
  // Unset means still running, an empty string means success, and other text is the error.
  std::optional<std::string> outcome_;
  const std::string body_ = Content(5000);
  // Must stay below body_, since members are initialised in the order of declaration and this one
  // hashes it.
  const std::string md5_ = base::Md5Hex(body_);
};

TEST_F(FileDownloaderTest, FreshDownloadIsCheckedAndMovedIntoPlace) {
  server_.Route("/f", Ranged(body_));
  auto request = NewRequest("/f", md5_);
  request->readStep = 1024;
  // The MD5 is part of the temporary name, so downloads of different contents do not share a
  // partial file. Without an MD5 the name is just "file.bin.temp".
  EXPECT_EQ(Temporary(*request), dir_ / "DownloadCache" / ("file.bin-" + md5_ + ".temp"));
  EXPECT_EQ(Download(request), "");
  EXPECT_EQ(Destination(), body_);
  EXPECT_FALSE(std::filesystem::exists(Temporary(*request)));
  auto requests = server_.Requests();
  // The HEAD request learns the length first; the GET then asks for a range even when it starts at
  // byte 0.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "HEAD");
  EXPECT_EQ(requests[1].method, "GET");
  EXPECT_EQ(requests[1].Header("range"), "bytes=0-");
}

TEST_F(FileDownloaderTest, CutTransferKeepsItsBytesAndTheNextCallResumes) {
  HttpRoute cut = Ranged(body_);
  cut.close_after_bytes = 1000;
  server_.Route("/f", cut);
  auto request = NewRequest("/f", md5_);
  std::string first = Download(request);
  EXPECT_NE(first, "");
  // The 1000 bytes that arrived stay in the temporary file, ready to be resumed.
  EXPECT_EQ(TempDir::Read(Temporary(*request)), body_.substr(0, 1000));
  EXPECT_EQ(Destination(), "");

  server_.Route("/f", Ranged(body_));
  request->proccessData = std::make_shared<FileDownloader::ProcessDetails>();
  outcome_.reset();
  FileDownloader::DownloadFile(request);
  // No frame has run yet, so both numbers were set inside the call: the length from the server and
  // the 1000 bytes from the partial file's size.
  EXPECT_EQ(request->proccessData->contentLength(), 5000);
  EXPECT_EQ(request->proccessData->downloadedLength(), 1000);
  for (int frame = 0; frame < 1000 && !outcome_; ++frame) Step();
  EXPECT_EQ(outcome_, "");
  EXPECT_EQ(Destination(), body_);
  EXPECT_EQ(request->proccessData->downloadedLength(), 5000);
  EXPECT_EQ(server_.Requests().back().Header("range"), "bytes=1000-");
}

TEST_F(FileDownloaderTest, ServerIgnoringTheRangeRestartsTheFile) {
  server_.Route("/f", HttpRoute::Text(body_));
  auto request = NewRequest("/f", md5_);
  std::filesystem::create_directories(Temporary(*request).parent_path());
  // The 1000 leftover bytes make the request start at 1000. The server answers with the full body,
  // which has to replace the x bytes; appended to them it would give 6000 bytes and a wrong
  // digest.
  dir_.Write("DownloadCache/" + Temporary(*request).filename().string(), std::string(1000, 'x'));
  EXPECT_EQ(Download(request), "");
  EXPECT_EQ(server_.Requests().back().Header("range"), "bytes=1000-");
  EXPECT_EQ(Destination(), body_);
}

TEST_F(FileDownloaderTest, ErrorStatusesFailAndTouchNothing) {
  for (int status : {404, 500}) {
    server_.Route("/f", HttpRoute::Text("error page", status));
    dir_.Write("out/file.bin", "old");
    auto request = NewRequest("/f");
    // This request has no MD5, so the plain name is the one it would resume from. The error page
    // must not be appended to it.
    dir_.Write("DownloadCache/file.bin.temp", "part");
    std::string outcome = Download(request);
    EXPECT_NE(outcome.find(std::to_string(status)), std::string::npos) << outcome;
    EXPECT_EQ(Destination(), "old");
    EXPECT_EQ(TempDir::Read(Temporary(*request)), "part");
  }
}

TEST_F(FileDownloaderTest, Md5MismatchKeepsTheTemporaryFileAndTheDestination) {
  server_.Route("/f", Ranged(body_));
  dir_.Write("out/file.bin", "old");
  std::string other = base::Md5Hex(std::string_view("something else"));
  auto request = NewRequest("/f", other);
  // The digest is checked after the whole transfer, so the temporary file is complete while the
  // destination still holds its old content.
  EXPECT_EQ(Download(request), "Download file md5 verify failed");
  EXPECT_EQ(Destination(), "old");
  EXPECT_EQ(TempDir::Read(Temporary(*request)), body_);
}

TEST_F(FileDownloaderTest, CompleteTemporaryFileWithMatchingMd5FinishesWithoutATransfer) {
  server_.Route("/f", Ranged(body_));
  // An MD5 in capitals has to match as well, although the digest is computed in lower case.
  std::string upper = md5_;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  auto request = NewRequest("/f", upper);
  dir_.Write("DownloadCache/" + Temporary(*request).filename().string(), body_);
  // Called directly and not through Download(), so that the outcome can be checked before a single
  // frame has run.
  FileDownloader::DownloadFile(request);
  EXPECT_EQ(outcome_, "") << "finished inside the call";
  EXPECT_EQ(Destination(), body_);
  // The one request asks for the length; the body is not fetched again.
  EXPECT_EQ(server_.RequestCount(), 1u);
}

TEST_F(FileDownloaderTest, TemporaryFileThatCannotBeResumedStartsOver) {
  server_.Route("/f", Ranged(body_));
  struct Case {
    std::string existing;
    bool useBreakpoint;
    std::string md5;
  };
  std::string stale_md5 = base::Md5Hex(std::string_view("older version"));
  // The first leftover is longer than the 5000-byte file, so there is no valid offset to continue
  // from. In the two full-length cases the MD5 decides: a mismatch discards the leftover, and
  // without an MD5 its content cannot be confirmed.
  for (const Case& c : {Case{std::string(6000, 'x'), true, md5_},   // longer than the file now is
                        Case{std::string(1000, 'x'), false, md5_},  // resuming switched off
                        Case{std::string(5000, 'x'), true, md5_},   // full length, wrong content
                        Case{std::string(5000, 'x'), true, ""}}) {  // full length, no md5: overwritten
    auto request = NewRequest("/f", c.md5);
    request->useBreakpoint = c.useBreakpoint;
    dir_.Write("DownloadCache/" + Temporary(*request).filename().string(), c.existing);
    EXPECT_EQ(Download(request), "");
    EXPECT_EQ(server_.Requests().back().Header("range"), "bytes=0-");
    EXPECT_EQ(Destination(), body_);
  }
}

TEST_F(FileDownloaderTest, ChangedFileIsCaughtByTheMd5AndThenReplaced) {
  HttpRoute cut = Ranged(body_);
  cut.close_after_bytes = 1000;
  server_.Route("/f", cut);
  std::string changed = Content(3000);
  // Content(3000) equals the first 3000 bytes of body_, so this flip makes byte 0 the sole
  // difference. The resumed file then has the right length and a wrong first byte, which only the
  // digest can reveal.
  changed[0] ^= 0x55;
  auto request = NewRequest("/f", base::Md5Hex(changed));
  EXPECT_NE(Download(request), "");
  server_.Route("/f", Ranged(changed));
  EXPECT_EQ(Download(request), "Download file md5 verify failed") << "old head, new tail";
  // The temporary file now has all 3000 bytes but the wrong digest, so this call starts again from
  // byte 0.
  EXPECT_EQ(Download(request), "") << "the full-length mismatch is dropped";
  EXPECT_EQ(Destination(), changed);
}

TEST_F(FileDownloaderTest, StalledServerEndsOnTheLowSpeedTimeOut) {
  HttpRoute stall = Ranged(body_);
  stall.stall_after_bytes = 100;
  server_.Route("/f", stall);
  // Raises the limit from 1 to 1000 bytes per second, so a server that sends 100 bytes and then
  // falls silent is too slow for the one-second window.
  base::HostConfig::Current().Set("web.lowSpeedLimitBytesPerSecond", "1000");
  auto request = NewRequest("/f");
  std::string outcome = Download(request);
  EXPECT_NE(outcome, "");
  EXPECT_EQ(TempDir::Read(Temporary(*request)), body_.substr(0, 100));
  EXPECT_EQ(Destination(), "");
}

TEST_F(FileDownloaderTest, BadRequestsFailWithAText) {
  server_.Route("/f", Ranged(body_));
  // The MD5 text becomes part of a file name, so path characters in it must be refused before that
  // name is used.
  auto bad_md5 = NewRequest("/f", "../../etc/passwd");
  EXPECT_NE(Download(bad_md5).find("md5"), std::string::npos);
  auto bad_step = NewRequest("/f");
  bad_step->readStep = 0;
  EXPECT_NE(Download(bad_step).find("readStep"), std::string::npos);
  // Both requests fail before the server is contacted, not even for the length.
  EXPECT_EQ(server_.RequestCount(), 0u);
}

TEST_F(FileDownloaderTest, ProgressAndSpeedFollowTheReadsOnTheManualClock) {
  server_.Route("/f", Ranged(body_));
  auto request = NewRequest("/f");
  request->readStep = 1000;
  request->proccessData = std::make_shared<FileDownloader::ProcessDetails>();
  EXPECT_EQ(request->proccessData->progress(), 0.0f);
  FileDownloader::DownloadFile(request);
  auto& details = *request->proccessData;
  EXPECT_EQ(details.downloadedLength(), 0);
  // The first speed sample is measured from the start of the download, so the reference time is
  // taken right after the call.
  float sampled_at = engine::Time::realtimeSinceStartup();
  int64_t sampled_length = 0;
  int64_t previous = 0;
  for (int frame = 0; frame < 100 && !outcome_; ++frame) {
    Step(0.15);
    EXPECT_LE(details.downloadedLength() - previous, 1000) << "one read of readStep bytes a frame";
    bool read = details.downloadedLength() != previous;
    previous = details.downloadedLength();
    EXPECT_FLOAT_EQ(details.progress(), static_cast<float>(previous) / 5000.0f);
    double elapsed = engine::Time::realtimeSinceStartup() - sampled_at;
    // A new speed sample needs both a read in this frame and more than 0.2 seconds since the last
    // sample. With frames of 0.15 seconds, the first frame is too early and the second, at 0.30,
    // qualifies. Two reads of 1000 bytes would then give about 6667 bytes per second.
    if (!read || elapsed <= 0.2) {
      if (sampled_length == 0) {
        EXPECT_EQ(details.speed(), 0) << "no sample yet";
      }
      continue;
    }
    // The tolerance of 1 leaves room for rounding to whole bytes per second.
    EXPECT_NEAR(static_cast<double>(details.speed()), (previous - sampled_length) / elapsed, 1.0);
    // The reference moves only when a sample is taken, so the next speed covers just the bytes
    // read since then.
    sampled_at = engine::Time::realtimeSinceStartup();
    sampled_length = previous;
  }
  EXPECT_EQ(outcome_, "");
  EXPECT_EQ(details.downloadedLength(), 5000);
  EXPECT_FLOAT_EQ(details.progress(), 1.0f);
}

}  // namespace
