#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class AssetBundle;
class AssetBundleCreateRequest;
class WebRequest;
}  // namespace engine

namespace Halcyra {

class AssetCache;
class AssetCacheWriter;
class BundleDownloadScheduler;

// One download of a bundle into the cache, optionally followed by its open, or one open of a cached or
// packed file. Every wait over the same bundle shares the task; the loader steps it once per frame.
class BundleLoadTask : public std::enable_shared_from_this<BundleLoadTask> {
 public:
  // A download, hashless when there is no hash; it opens the bundle afterwards unless downloadOnly.
  BundleLoadTask(AssetCache& cache, BundleDownloadScheduler& scheduler, std::string bundleName,
                 std::optional<std::string> hash, bool downloadOnly);
  // An open of a file that the cache found.
  BundleLoadTask(AssetCache& cache, std::shared_ptr<engine::AssetBundleCreateRequest> open,
                 std::string bundleName, std::optional<std::string> hash);
  // A task that has failed already, for a request that may not go ahead.
  static std::shared_ptr<BundleLoadTask> Failed(AssetCache& cache, std::string bundleName,
                                                std::optional<std::string> hash, std::string error);

  // Where downloads come from: "{base}/{name}?v={hash}", the default variant standing in for a missing
  // hash. Process-wide, set through the asset manager.
  static const std::string& DownloadingURL();
  static void SetDownloadingURL(std::string url);
  static const std::string& DefualtUrlVariant();
  static void SetDefualtUrlVariant(std::string variant);
  // The expected size of a bundle's file (0: unknown, unchecked), as the bundle file information gives it.
  static void SetBundleSizeSource(std::function<int32_t(const std::string& bundleName)> source);
  // The URL of one download; the name's path segments and the variant are percent-encoded. Empty without
  // a download base URL.
  static std::string BuildURL(std::string_view bundleName, std::string_view variant);

  const std::string& BundleName() const { return bundleName_; }
  const std::optional<std::string>& Hash() const { return hash_; }
  const std::shared_ptr<engine::WebRequest>& Request() const { return request_; }
  const std::shared_ptr<engine::AssetBundle>& AssetBundle() const { return bundle_; }
  const std::optional<std::string>& Error() const { return error_; }

  int32_t BytesDownloaded() const { return static_cast<int32_t>(static_cast<uint32_t>(bytesDownloaded_)); }
  int32_t ContentLength() const { return contentLength_; }
  float Progress() const { return progress_; }
  int32_t DownloadSpeed() const { return static_cast<int32_t>(static_cast<uint32_t>(downloadSpeed_)); }

  bool IsDownloadOnly() const { return downloadOnly_; }
  void SetDownloadOnly(bool downloadOnly) { downloadOnly_ = downloadOnly; }
  // True while the download is queued or running.
  bool IsDownload() const { return scheduler_ != nullptr; }

  // Sends the request and creates the writer that puts its answer into the cache; run by the scheduler.
  void StartDownload();
  // One frame's step; false once the task has finished (opened, downloaded only, or failed).
  bool Update();

 private:
  void UpdateDownload();
  void UpdateOpen();
  void SampleSpeed(uint64_t delta);
  // Ends the download with the error: removes the temporary file and frees the scheduler's place.
  void FailDownload(std::string error);
  void FinishDownload();
  void OpenDownloaded();

  AssetCache& cache_;
  BundleDownloadScheduler* scheduler_ = nullptr;
  std::shared_ptr<engine::AssetBundleCreateRequest> open_;
  const std::string bundleName_;
  const std::optional<std::string> hash_;
  std::shared_ptr<engine::WebRequest> request_;
  std::shared_ptr<AssetCacheWriter> writer_;
  uint64_t bytesDownloaded_ = 0;
  int32_t contentLength_ = 0;
  float progress_ = 0.0f;
  uint64_t downloadSpeed_ = 0;
  float speedTimeLeft_ = 0.05f;
  float speedTimeElapsed_ = 0.0f;
  uint64_t speedWindowBytes_ = 0;
  std::shared_ptr<engine::AssetBundle> bundle_;
  std::optional<std::string> error_;
  bool downloadOnly_ = false;
};

}  // namespace Halcyra
