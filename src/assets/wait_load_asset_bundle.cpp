/*
 * Keeps no state of its own: every answer comes from the shared task, so the wait ends on an
 * error, a download-only task or an open bundle.
 */
#include "assets/wait_load_asset_bundle.h"

#include "assets/bundle_load_task.h"

namespace Halcyra {

std::optional<std::string> WaitLoadAssetBundle::Error() const {
  if (task_->IsDownloadOnly()) return std::string(kDisposedError);
  return task_->Error();
}

const std::shared_ptr<engine::AssetBundle>& WaitLoadAssetBundle::AssetBundle() const {
  return task_->AssetBundle();
}

bool WaitLoadAssetBundle::keepWaiting() { return !Error() && !task_->AssetBundle(); }

}  // namespace Halcyra
