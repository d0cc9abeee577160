#include "client/file_downloader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "base/atomic_file.h"
#include "base/md5.h"
#include "base/safe_path.h"
#include "client/download_answer.h"
#include "engine/core/application.h"
#include "engine/core/console.h"
#include "engine/core/coroutine.h"
#include "engine/core/time.h"
#include "engine/web/web_request.h"
#include "foundation/logger.h"
#include "foundation/scheduler.h"
#include "foundation/task.h"

namespace Vesk {

namespace fs = std::filesystem;
using RequestPtr = std::shared_ptr<FileDownloader::Request>;

// Keeps a request's progress record, when it has one, up to date.
class DownloadProgressWriter {
 public:
  explicit DownloadProgressWriter(std::shared_ptr<FileDownloader::ProcessDetails> details)
      : details_(std::move(details)) {}
  void SetDownloaded(int64_t length) {
    if (details_) details_->downloadedLength_ = length;
  }
  void SetSpeed(int64_t speed) {
    if (details_) details_->speed_ = speed;
  }

 private:
  std::shared_ptr<FileDownloader::ProcessDetails> details_;
};

namespace {

constexpr double kSpeedSampleSeconds = 0.2;
constexpr auto kPollInterval = std::chrono::milliseconds(1);
constexpr size_t kMinStreamBuffer = 64 * 1024;
constexpr const char* kMd5Mismatch = "Download file md5 verify failed";

void Report(const FileDownloader::Request& request, const std::string& outcome) {
  if (!request.onComplete) return;
  try {
    request.onComplete(outcome);
  } catch (...) {
    engine::Debug::LogException(std::current_exception());
  }
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The web requests run on the web worker; the downloader's calls wait for them on the main thread.
// Every wait ends: the transfer itself ends on the connect and low-speed time-outs.
template <class Ready>
void BlockUntil(Ready ready) {
  while (!ready()) std::this_thread::sleep_for(kPollInterval);
}

// The length the server reports for the whole file: a value, nullopt when it reports none, or an error.
struct LengthAnswer {
  std::optional<int64_t> length;
  std::string error;
};

LengthAnswer QueryLength(const std::string& url) {
  auto head = engine::WebRequest::Head(url);
  head->Send();
  BlockUntil([&] { return head->IsDone(); });
  if (head->IsTransportError() || head->ResponseCode() >= 400) return {std::nullopt, head->Error()};
  return {ParseLength(head->GetResponseHeader("Content-Length")), {}};
}

int64_t FileLength(const fs::path& file) {
  std::error_code error;
  auto size = fs::file_size(file, error);
  return error ? -1 : static_cast<int64_t>(size);
}

bool MatchesMd5(const fs::path& file, const std::string& md5) {
  return !md5.empty() && base::Md5HexOfFile(file) == Lower(md5);
}

// Where the transfer starts, or nullopt when the temporary file is already the finished file.
std::optional<int64_t> ChooseOffset(const FileDownloader::Request& request, const fs::path& temporary,
                                    std::optional<int64_t> length) {
  int64_t existing = FileLength(temporary);
  if (existing < 0) return 0;
  if (!request.useBreakpoint || !length || existing > *length) {
    fs::remove(temporary);
    return 0;
  }
  if (existing < *length) return existing;
  if (request.md5.empty()) return 0;
  if (MatchesMd5(temporary, request.md5)) return std::nullopt;
  fs::remove(temporary);
  return 0;
}

// The temporary file, opened for writing without truncation.
class PartialFile {
 public:
  explicit PartialFile(fs::path path) : path_(std::move(path)) {
    descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) Fail("cannot open");
  }
  ~PartialFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  PartialFile(const PartialFile&) = delete;
  PartialFile& operator=(const PartialFile&) = delete;

  void Truncate() {
    if (::ftruncate(descriptor_, 0) != 0) Fail("cannot empty");
  }
  void SeekTo(int64_t offset) {
    if (::lseek(descriptor_, static_cast<off_t>(offset), SEEK_SET) < 0) Fail("cannot seek in");
  }
  // Unbuffered, so each write is in the file at once for a later resume.
  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) Fail("cannot write");
      bytes.remove_prefix(static_cast<size_t>(written));
    }
  }
  void Close() {
    int closed = ::close(descriptor_);
    descriptor_ = -1;
    if (closed != 0) Fail("cannot close");
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::system_error(errno, std::generic_category(), what + " " + path_.string());
  }

  fs::path path_;
  int descriptor_ = -1;
};

// The body of a streamed GET, read with blocking calls.
class BodyReader {
 public:
  explicit BodyReader(std::shared_ptr<engine::WebRequest> request) : request_(std::move(request)) {}
  ~BodyReader() { request_->Abort(); }
  BodyReader(const BodyReader&) = delete;
  BodyReader& operator=(const BodyReader&) = delete;

  // Waits until the answer's body starts or the transfer ends; the status and headers are then final.
  void WaitForAnswer() {
    BlockUntil([&] {
      bool done = request_->IsDone();
      pending_ = request_->ReadBody(kMinStreamBuffer);
      return done || !pending_.empty();
    });
  }

  // The next bytes, at most max_bytes; empty once the body has ended.
  std::string Read(size_t max_bytes) {
    if (!pending_.empty()) {
      std::string bytes = pending_.substr(0, max_bytes);
      pending_.erase(0, bytes.size());
      return bytes;
    }
    std::string bytes;
    BlockUntil([&] {
      bool done = request_->IsDone();
      bytes = request_->ReadBody(max_bytes);
      return done || !bytes.empty();
    });
    return bytes;
  }

  engine::WebRequest& request() { return *request_; }

 private:
  std::shared_ptr<engine::WebRequest> request_;
  std::string pending_;
};

void CopyIntoPlace(const fs::path& from, const fs::path& to) {
  std::ifstream in(from, std::ios::binary);
  if (!in) throw std::system_error(errno, std::generic_category(), "cannot read " + from.string());
  base::AtomicFileWriter writer(to);
  std::vector<char> buffer(1 << 20);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    writer.Write(std::string_view(buffer.data(), static_cast<size_t>(in.gcount())));
  }
  if (in.bad()) throw std::system_error(EIO, std::generic_category(), "cannot read " + from.string());
  writer.Commit();
  fs::remove(from);
}

// The finished file replaces the destination in one rename (a copy beside it, then a rename, across
// file systems); the old destination stays until then.
std::string MoveIntoPlace(const fs::path& temporary, const fs::path& destination) {
  try {
    if (destination.has_parent_path()) fs::create_directories(destination.parent_path());
    std::error_code error;
    fs::rename(temporary, destination, error);
    if (error == std::errc::cross_device_link) {
      CopyIntoPlace(temporary, destination);
    } else if (error) {
      throw fs::filesystem_error("cannot move the download into place", temporary, destination, error);
    }
  } catch (const std::exception& failure) {
    return Halcyra::DescribeFailure(failure);
  }
  return {};
}

void FinishDownload(const FileDownloader::Request& request, const fs::path& temporary) {
  Report(request, MoveIntoPlace(temporary, request.localPath));
}

// The speed figures of one transfer, sampled on the engine's real-time clock.
class SpeedSampler {
 public:
  explicit SpeedSampler(int64_t downloaded) : length_(downloaded), time_(engine::Time::realtimeSinceStartup()) {}

  // The new speed when more than the sample interval has passed, else nullopt.
  std::optional<int64_t> Sample(int64_t downloaded) {
    float now = engine::Time::realtimeSinceStartup();
    double elapsed = static_cast<double>(now) - static_cast<double>(time_);
    if (elapsed <= kSpeedSampleSeconds) return std::nullopt;
    auto speed = static_cast<int64_t>(static_cast<double>(downloaded - length_) / elapsed);
    length_ = downloaded;
    time_ = now;
    return speed;
  }

 private:
  int64_t length_;
  float time_;
};

std::string ShortBodyText(int64_t expected, int64_t received) {
  return "Download incomplete: expected " + std::to_string(expected) + " bytes, received " +
         std::to_string(received);
}

engine::Coroutine Transfer(RequestPtr request, fs::path temporary, int64_t offset, std::optional<int64_t> length) {
  std::string error;
  try {
    auto readStep = static_cast<size_t>(request->readStep);
    auto web = engine::WebRequest::GetStreamed(request->url, std::max(readStep * 2, kMinStreamBuffer));
    // An empty file has no byte to start a range at.
    if (length != 0) web->SetRange(offset);
    web->Send();
    BodyReader body(web);
    body.WaitForAnswer();
    DownloadAnswer answer;
    // Bytes that arrived before a cut are kept for the next resume; the cut is reported after them.
    if (web->ResponseCode() == 0) {
      answer.error = web->Error();
    } else {
      answer = JudgeDownloadAnswer(offset, web->ResponseCode(), web->Error(), web->GetResponseHeader("Content-Range"));
    }
    if (answer.kind == DownloadAnswer::Kind::Fail) throw std::runtime_error(answer.error);

    PartialFile file(temporary);
    if (answer.kind == DownloadAnswer::Kind::Restart) {
      file.Truncate();
      offset = 0;
    }
    file.SeekTo(offset);
    int64_t downloaded = offset;
    DownloadProgressWriter details(request->proccessData);
    details.SetDownloaded(downloaded);
    SpeedSampler sampler(downloaded);
    co_yield nullptr;
    while (true) {
      std::string bytes = body.Read(readStep);
      if (bytes.empty()) break;
      file.Write(bytes);
      downloaded += static_cast<int64_t>(bytes.size());
      details.SetDownloaded(downloaded);
      if (auto speed = sampler.Sample(downloaded)) details.SetSpeed(*speed);
      co_yield nullptr;
    }
    if (web->IsTransportError()) error = web->Error();
    file.Close();
    if (error.empty() && length && downloaded < *length) error = ShortBodyText(*length, downloaded);
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  co_yield nullptr;
  if (!error.empty()) {
    Report(*request, error);
  } else if (request->md5.empty() || MatchesMd5(temporary, request->md5)) {
    FinishDownload(*request, temporary);
  } else {
    Report(*request, kMd5Mismatch);
  }
}

}  // namespace

float FileDownloader::ProcessDetails::progress() const {
  if (contentLength_ <= 0) return 0.0f;
  return static_cast<float>(static_cast<double>(downloadedLength_) / static_cast<double>(contentLength_));
}

fs::path FileDownloader::TemporaryPath(const Request& request) {
  std::string name = fs::path(request.localPath).filename().string();
  if (!request.md5.empty()) name += "-" + request.md5;
  return fs::path(engine::Application::persistentDataPath()) / "DownloadCache" / (name + ".temp");
}

void FileDownloader::DownloadFile(std::shared_ptr<Request> request) {
  if (request == nullptr) return;
  if (!request->md5.empty() && !base::IsMd5Text(request->md5)) {
    Report(*request, "Invalid md5 \"" + request->md5 + "\": expected 32 hexadecimal digits");
    return;
  }
  if (request->readStep <= 0) {
    Report(*request, "Invalid readStep " + std::to_string(request->readStep) + ": expected a positive size");
    return;
  }
  try {
    fs::path temporary = TemporaryPath(*request);
    fs::create_directories(temporary.parent_path());
    LengthAnswer answer = QueryLength(request->url);
    if (!answer.error.empty()) {
      Report(*request, answer.error);
      return;
    }
    if (request->proccessData) request->proccessData->contentLength_ = answer.length.value_or(0);
    std::optional<int64_t> offset = ChooseOffset(*request, temporary, answer.length);
    if (!offset) {
      FinishDownload(*request, temporary);
      return;
    }
    Halcyra::Scheduler::RunCoroutine(Transfer(request, temporary, *offset, answer.length));
  } catch (const std::exception& failure) {
    Report(*request, Halcyra::DescribeFailure(failure));
  }
}

}  // namespace Vesk
