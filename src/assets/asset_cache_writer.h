#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class WebRequest;
}

namespace Halcyra {

// Puts one downloaded bundle on disk. The main thread steps it until its web request has finished, then
// hands the bytes to the one writer thread of the process, which writes them to "<target>.temp", checks
// the size and the MD5, syncs the file and renames it over the target; older versions of the bundle in
// that folder are deleted afterwards. The target is never deleted first, so a failed write leaves the
// previous version in place.
class AssetCacheWriter : public std::enable_shared_from_this<AssetCacheWriter> {
 public:
  static constexpr const char* kSizeError = "WriterError,file size not equal";
  static constexpr const char* kMd5Error = "WriterError,md5 not equal";

  enum State : int32_t { kDownloading = 0, kQueued = 1, kWritten = 2 };

  // Expected size 0 checks no size; without an expected MD5 none is checked (hashless bundles).
  AssetCacheWriter(std::string bundleName, int32_t expectedSize, std::string targetPath,
                   std::optional<std::string> expectedMd5);
  // A writer that has failed before it could start, for a name or hash that may not become a path.
  static std::shared_ptr<AssetCacheWriter> Failed(std::string bundleName, std::string error);

  AssetCacheWriter(const AssetCacheWriter&) = delete;
  AssetCacheWriter& operator=(const AssetCacheWriter&) = delete;

  // The request whose answer is written; set by the owning task before its first Update.
  void SetRequest(std::shared_ptr<engine::WebRequest> request) { request_ = std::move(request); }
  const std::shared_ptr<engine::WebRequest>& Request() const { return request_; }

  // Main thread, once per frame: queues the answer for the writer thread once the request succeeded, or
  // ends the writer with an error when it failed.
  void Update();
  bool IsDone() const { return done_.load(std::memory_order_acquire); }
  // Empty while all goes well.
  std::string Error() const;
  int32_t GetState() const { return state_.load(std::memory_order_acquire); }
  // Deletes the temporary file unless the writer thread is working on it (it cleans up after itself).
  void DeleteTemp();

  const std::string& BundleName() const { return bundleName_; }
  const std::string& TargetPath() const { return targetPath_; }
  const std::string& TempPath() const { return tempPath_; }

  // Starts the process's writer thread once; later calls find it running.
  static void StartWriterThread();

 private:
  friend class AssetCacheWriterThread;

  // Writer thread, for a batch of writers: every temporary file is written first, so that their syncs
  // follow one another and share the file system's journal commits; then each is synced, checked and
  // renamed into place in queue order; then the folders are synced and the writers marked done. A
  // writer that fails at any step is done with its error and its temporary file removed.
  static void WriteBatch(const std::vector<std::shared_ptr<AssetCacheWriter>>& batch);
  void WriteTemp();
  void Commit();
  void DeleteOlderVersions() const;
  void Fail(std::string error);
  void Abandon(std::string error);

  const std::string bundleName_;
  const int32_t expectedSize_;
  const std::string targetPath_;
  const std::string tempPath_;
  const std::optional<std::string> expectedMd5_;
  std::shared_ptr<engine::WebRequest> request_;
  std::string bytes_;    // the downloaded body, owned by the writer thread once queued
  int descriptor_ = -1;  // the temporary file, open only on the writer thread
  std::atomic<int32_t> state_{kDownloading};
  std::atomic<bool> done_{false};
  mutable std::mutex errorMutex_;
  std::string error_;
};

}  // namespace Halcyra
