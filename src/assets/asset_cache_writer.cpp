#include "assets/asset_cache_writer.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include "assets/bundle_file_names.h"
#include "base/atomic_file.h"
#include "base/md5.h"
#include "engine/web/web_request.h"

namespace Halcyra {

// The queue of writers waiting for the writer thread, and the thread that drains it in one batch per
// pass: as soon as a writer is queued, and at the latest every 50 ms. Writers queued while a pass runs
// make up the next batch. It lives for the rest of the process and is never destroyed: the detached
// thread may still run while static objects are torn down at exit.
class AssetCacheWriterThread {
 public:
  static AssetCacheWriterThread& Instance() {
    static AssetCacheWriterThread* instance = new AssetCacheWriterThread();
    return *instance;
  }

  void Start() {
    std::call_once(started_, [this] {
      std::thread thread([this] { Loop(); });
      pthread_setname_np(thread.native_handle(), kThreadName);
      thread.detach();
    });
  }

  void Enqueue(std::shared_ptr<AssetCacheWriter> writer) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(writer));
    }
    queued_.notify_one();
  }

 private:
  static constexpr std::chrono::milliseconds kPollInterval{50};
  static constexpr int kBelowNormalNice = 5;
  static constexpr const char* kThreadName = "cache-writer";
  // Temporary files held open at once within one pass.
  static constexpr size_t kBatchLimit = 32;

  void Loop() {
    // Raising a thread's own nice value is always allowed; the file work yields to the frame.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kBelowNormalNice);
    std::vector<std::shared_ptr<AssetCacheWriter>> batch;
    while (true) {
      {
        // Woken by each enqueue, so a finished download does not wait out the poll interval.
        std::unique_lock lock(mutex_);
        queued_.wait_for(lock, kPollInterval, [this] { return !queue_.empty(); });
        batch.assign(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
        queue_.clear();
      }
      for (size_t first = 0; first < batch.size(); first += kBatchLimit) {
        size_t last = std::min(batch.size(), first + kBatchLimit);
        AssetCacheWriter::WriteBatch({batch.begin() + first, batch.begin() + last});
      }
      batch.clear();
    }
  }

  std::once_flag started_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<std::shared_ptr<AssetCacheWriter>> queue_;
};

namespace {

std::string ErrnoText(const std::string& action, const std::string& path) {
  return "WriterError," + action + " " + path + ": " +
         std::error_code(errno, std::generic_category()).message();
}

std::string LowerCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

AssetCacheWriter::AssetCacheWriter(std::string bundleName, int32_t expectedSize, std::string targetPath,
                                   std::optional<std::string> expectedMd5)
    : bundleName_(std::move(bundleName)),
      expectedSize_(expectedSize),
      targetPath_(std::move(targetPath)),
      tempPath_(targetPath_.empty() ? std::string() : targetPath_ + ".temp"),
      expectedMd5_(std::move(expectedMd5)) {}

std::shared_ptr<AssetCacheWriter> AssetCacheWriter::Failed(std::string bundleName, std::string error) {
  auto writer = std::make_shared<AssetCacheWriter>(std::move(bundleName), 0, std::string(), std::nullopt);
  writer->Fail(std::move(error));
  return writer;
}

std::string AssetCacheWriter::Error() const {
  std::lock_guard lock(errorMutex_);
  return error_;
}

void AssetCacheWriter::Fail(std::string error) {
  {
    std::lock_guard lock(errorMutex_);
    error_ = std::move(error);
  }
  done_.store(true, std::memory_order_release);
}

void AssetCacheWriter::StartWriterThread() { AssetCacheWriterThread::Instance().Start(); }

void AssetCacheWriter::Update() {
  if (IsDone() || GetState() != kDownloading) return;
  if (!request_ || !request_->IsDone()) return;
  long code = request_->ResponseCode();
  if (request_->IsTransportError() || code < 200 || code > 299) {
    DeleteTemp();
    Fail(request_->IsTransportError() ? request_->Error() : std::to_string(code));
    return;
  }
  bytes_ = request_->Body();
  state_.store(kQueued, std::memory_order_release);
  AssetCacheWriterThread::Instance().Enqueue(shared_from_this());
}

void AssetCacheWriter::DeleteTemp() {
  if (tempPath_.empty() || (GetState() != kDownloading && !IsDone())) return;
  std::error_code ignored;
  std::filesystem::remove(tempPath_, ignored);
}

void AssetCacheWriter::WriteBatch(const std::vector<std::shared_ptr<AssetCacheWriter>>& batch) {
  for (const auto& writer : batch) writer->WriteTemp();
  std::set<std::filesystem::path> folders;
  for (const auto& writer : batch) {
    if (writer->IsDone()) continue;
    writer->Commit();
    if (!writer->IsDone()) folders.insert(std::filesystem::path(writer->targetPath_).parent_path());
  }
  for (const std::filesystem::path& folder : folders) base::SyncFolder(folder);
  for (const auto& writer : batch) {
    if (writer->IsDone()) continue;
    writer->bytes_.clear();
    writer->done_.store(true, std::memory_order_release);
  }
}

void AssetCacheWriter::WriteTemp() {
  std::filesystem::path folder = std::filesystem::path(tempPath_).parent_path();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return Abandon("WriterError,cannot create folder " + folder.string() + ": " + error.message());
  descriptor_ = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor_ < 0) return Abandon(ErrnoText("cannot create", tempPath_));
  size_t written = 0;
  while (written < bytes_.size()) {
    ssize_t result = ::write(descriptor_, bytes_.data() + written, bytes_.size() - written);
    if (result < 0 && errno == EINTR) continue;
    if (result < 0) return Abandon(ErrnoText("cannot write", tempPath_));
    written += static_cast<size_t>(result);
  }
  state_.exchange(kWritten, std::memory_order_acq_rel);
}

void AssetCacheWriter::Commit() {
  if (::fsync(descriptor_) != 0) return Abandon(ErrnoText("cannot sync", tempPath_));
  int descriptor = descriptor_;
  descriptor_ = -1;
  if (::close(descriptor) != 0) return Abandon(ErrnoText("cannot close", tempPath_));
  struct stat written {};
  if (::stat(tempPath_.c_str(), &written) != 0)
    return Abandon(ErrnoText("cannot read the size of", tempPath_));
  if (expectedSize_ != 0 && written.st_size != expectedSize_) return Abandon(kSizeError);
  if (expectedMd5_) {
    std::string actual = base::Md5Hex(bytes_);
    if (actual != LowerCase(*expectedMd5_)) {
      return Abandon(std::string(kMd5Error) + ": expected " + *expectedMd5_ + ", got " + actual);
    }
  }
  if (::rename(tempPath_.c_str(), targetPath_.c_str()) != 0)
    return Abandon(ErrnoText("cannot replace", targetPath_));
  DeleteOlderVersions();
}

void AssetCacheWriter::Abandon(std::string error) {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  ::unlink(tempPath_.c_str());
  bytes_.clear();
  Fail(std::move(error));
}

void AssetCacheWriter::DeleteOlderVersions() const {
  std::filesystem::path target(targetPath_);
  std::string_view stem = BundleFileStem(bundleName_);
  std::error_code error;
  std::vector<std::filesystem::path> older;
  for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), error)) {
    std::string name = entry.path().filename().string();
    if (IsVersionFileOf(name, stem) && entry.path() != target) older.push_back(entry.path());
  }
  // The new version is in place; an old one that cannot be removed is harmless, since lookups pick the
  // exact version or the newest one.
  for (const std::filesystem::path& file : older) std::filesystem::remove(file, error);
}

}  // namespace Halcyra
