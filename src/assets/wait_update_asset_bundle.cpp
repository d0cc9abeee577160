/*
 * Reads the task afresh on each call; without a task the wait is over at once and the progress
 * figures are 0.
 */
#include "assets/wait_update_asset_bundle.h"

#include "assets/bundle_load_task.h"

namespace Halcyra {

std::optional<std::string> WaitUpdateAssetBundle::Error() const {
  if (task_) return task_->Error();
  // An empty text stands for success, so a default-made wait reports no error.
  if (!error_.empty()) return error_;
  return std::nullopt;
}

bool WaitUpdateAssetBundle::keepWaiting() {
  if (Error()) return false;
  return task_ && task_->IsDownload();
}

float WaitUpdateAssetBundle::Progress() const { return task_ ? task_->Progress() : 0.0f; }
int32_t WaitUpdateAssetBundle::DownloadSpeed() const { return task_ ? task_->DownloadSpeed() : 0; }
int32_t WaitUpdateAssetBundle::BytesDownloaded() const { return task_ ? task_->BytesDownloaded() : 0; }

}  // namespace Halcyra
