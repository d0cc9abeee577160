/*
 * Carries one bundle from request to opened bundle as a state machine stepped by Update. A
 * download waits until the scheduler calls StartDownload, is then polled until its request and
 * cache writer are both done, and hands over to an open of the cached file unless only the
 * download was wanted. A task built around an open goes straight to that last stage. An error ends
 * the task at any stage, and the download stage gives its place back to the scheduler whether it
 * succeeds or fails.
 */
#include "assets/bundle_load_task.h"

#include "assets/asset_cache.h"
#include "assets/asset_cache_writer.h"
#include "assets/bundle_download_scheduler.h"
#include "assets/bundle_file_names.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/time.h"
#include "engine/web/web_request.h"

namespace Halcyra {

namespace {

struct DownloadSettings {
  std::string url;
  std::string variant;
  std::function<int32_t(const std::string&)> sizeOf;
};

// One instance for the process, built on first use, so every task sees a changed setting from its
// next read on.
DownloadSettings& Settings() {
  static DownloadSettings settings;
  return settings;
}

}  // namespace

BundleLoadTask::BundleLoadTask(AssetCache& cache, BundleDownloadScheduler& scheduler, std::string bundleName,
                               std::optional<std::string> hash, bool downloadOnly)
    : cache_(cache),
      scheduler_(&scheduler),
      bundleName_(std::move(bundleName)),
      hash_(std::move(hash)),
      downloadOnly_(downloadOnly) {}

BundleLoadTask::BundleLoadTask(AssetCache& cache, std::shared_ptr<engine::AssetBundleCreateRequest> open,
                               std::string bundleName, std::optional<std::string> hash)
    : cache_(cache), open_(std::move(open)), bundleName_(std::move(bundleName)), hash_(std::move(hash)) {}

std::shared_ptr<BundleLoadTask> BundleLoadTask::Failed(AssetCache& cache, std::string bundleName,
                                                       std::optional<std::string> hash, std::string error) {
  // There is no open to wait for; the error set below makes the first Update return false.
  auto task = std::make_shared<BundleLoadTask>(cache, nullptr, std::move(bundleName), std::move(hash));
  task->error_ = std::move(error);
  return task;
}

const std::string& BundleLoadTask::DownloadingURL() { return Settings().url; }
void BundleLoadTask::SetDownloadingURL(std::string url) { Settings().url = std::move(url); }
const std::string& BundleLoadTask::DefualtUrlVariant() { return Settings().variant; }
void BundleLoadTask::SetDefualtUrlVariant(std::string variant) { Settings().variant = std::move(variant); }
void BundleLoadTask::SetBundleSizeSource(std::function<int32_t(const std::string&)> source) {
  Settings().sizeOf = std::move(source);
}

std::string BundleLoadTask::BuildURL(std::string_view bundleName, std::string_view variant) {
  const std::string& base = DownloadingURL();
  if (base.empty()) return {};
  // The name keeps its slashes but the variant does not: name "ui/main menu" with variant "a/b"
  // gives the base followed by "/ui/main%20menu?v=a%2Fb".
  return base + "/" + PercentEncode(bundleName, true) + "?v=" + PercentEncode(variant, false);
}

void BundleLoadTask::StartDownload() {
  // An empty hash counts as none for the URL, which then carries the default variant, but it still
  // selects the hashed writer below.
  bool hashed = hash_ && !hash_->empty();
  request_ = engine::WebRequest::Get(BuildURL(bundleName_, hashed ? *hash_ : DefualtUrlVariant()));
  if (!hash_) {
    writer_ = cache_.CreateWriter(bundleName_);
  } else {
    int32_t size = Settings().sizeOf ? Settings().sizeOf(bundleName_) : 0;
    writer_ = cache_.CreateWriter(bundleName_, size, *hash_);
  }
  // The writer is attached before the request is sent, so it is in place before any data can
  // arrive.
  writer_->SetRequest(request_);
  request_->Send();
}

bool BundleLoadTask::Update() {
  if (!error_) {
    // The request exists only from StartDownload to FinishDownload. A queued task therefore falls
    // through and keeps waiting, and an open begun by a finished download is first polled on the
    // next step.
    if (request_) {
      UpdateDownload();
    } else if (open_ && open_->isDone() && !bundle_) {
      UpdateOpen();
    }
  }
  if (error_) return false;
  // FinishDownload clears the scheduler pointer, so for a download-only task a null pointer means
  // done, with no bundle to wait for.
  if (downloadOnly_ && !scheduler_) return false;
  return bundle_ == nullptr;
}

void BundleLoadTask::UpdateDownload() {
  if (writer_) writer_->Update();
  contentLength_ = 0;
  uint64_t downloaded = request_->DownloadedBytes();
  // Should the byte count ever fall, the difference counts as 0 instead of wrapping round to a
  // huge unsigned value.
  uint64_t delta = downloaded >= bytesDownloaded_ ? downloaded - bytesDownloaded_ : 0;
  bytesDownloaded_ = downloaded;
  progress_ = request_->DownloadProgress();
  SampleSpeed(delta);

  // A code above 399 fails at once, without waiting for the body. Other codes outside 2xx fail
  // only when the request is done, so a code of 0 on an unfinished request just keeps waiting.
  long code = request_->ResponseCode();
  if (request_->IsTransportError()) {
    FailDownload(request_->Error());
  } else if (code > 399 || (request_->IsDone() && (code < 200 || code > 299))) {
    // Redirects are followed by the web layer, so a final answer outside 2xx is a failure.
    FailDownload(std::to_string(code));
  } else if (writer_ && !writer_->Error().empty()) {
    FailDownload(writer_->Error());
  } else if (request_->IsDone() && (!writer_ || writer_->IsDone())) {
    writer_.reset();
    // The flag is read only now, so SetDownloadOnly still has an effect while the download is
    // running.
    if (!downloadOnly_) OpenDownloaded();
    FinishDownload();
  }
}

void BundleLoadTask::OpenDownloaded() {
  open_ =
      hash_ ? cache_.LoadFromFileAsync(bundleName_, *hash_, false) : cache_.LoadFromFileAsync(bundleName_);
  if (open_) return;
  // The message needs the request's URL, so this must run before FinishDownload drops the request.
  error_ = hash_ ? "The asset at: " + request_->url() + " with hash " + *hash_ + " is not in the cache."
                 : "The asset at: " + request_->url() + " is not in the cache.";
}

void BundleLoadTask::FailDownload(std::string error) {
  if (writer_) writer_->DeleteTemp();
  writer_.reset();
  // Set before FinishDownload, so that finish callbacks already see the task as failed.
  error_ = std::move(error);
  FinishDownload();
}

void BundleLoadTask::FinishDownload() {
  // Keeps the task alive while the scheduler lets go of it.
  std::shared_ptr<BundleLoadTask> self = shared_from_this();
  // The scheduler reads the URL from the request for its announcement, so the request is released
  // only afterwards.
  if (scheduler_) scheduler_->OnTaskFinished(*this);
  scheduler_ = nullptr;
  request_.reset();
}

void BundleLoadTask::UpdateOpen() {
  bundle_ = open_->assetBundle();
  if (bundle_) return;
  const std::string asset = "The asset at: " + bundleName_ + (hash_ ? " with hash " + *hash_ : std::string());
  if (open_->nameAlreadyLoaded()) {
    // Refused because a bundle of that name is open already: the file is sound and stays.
    error_ = asset + " is already loaded as an asset bundle.";
    return;
  }
  // The file could not be opened as a bundle, so its cached copy is removed rather than left to
  // fail again on the next load.
  if (hash_) {
    cache_.DeleteCached(bundleName_, *hash_);
  } else {
    cache_.DeleteCached(bundleName_);
  }
  error_ = asset + " in cache is not an asset bundle.";
}

// Averages the speed over a window instead of a single frame. With frames of 0.02 s the first
// window of 0.05 s closes on the third frame, at 0.06 s; 30000 bytes in that time give about
// 500000 bytes per second.
void BundleLoadTask::SampleSpeed(uint64_t delta) {
  float frame = engine::Time::unscaledDeltaTime();
  speedTimeLeft_ -= frame;
  speedTimeElapsed_ += frame;
  speedWindowBytes_ += delta;
  if (speedTimeLeft_ > 0.0f) return;
  // A window of no time measures nothing; the speed then stays as it was.
  if (speedTimeElapsed_ > 0.0f) {
    downloadSpeed_ = static_cast<uint64_t>(static_cast<float>(speedWindowBytes_) / speedTimeElapsed_);
  }
  speedTimeElapsed_ = 0.0f;
  speedWindowBytes_ = 0;
  // Short windows are used until some speed is measured, so a first figure appears quickly; after
  // that 0.5 s windows keep it steady. A window without data brings the speed to 0 and the short
  // window back.
  speedTimeLeft_ = downloadSpeed_ != 0 ? 0.5f : 0.05f;
}

}  // namespace Halcyra
