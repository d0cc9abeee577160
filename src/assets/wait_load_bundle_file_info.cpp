/*
 * Steps the download wait, then passes the cached bytes to the manager; a download error, empty
 * bytes or a parsing exception is kept in error_ instead.
 */
#include "assets/wait_load_bundle_file_info.h"

#include <exception>

#include "assets/asset_bundle_manager.h"
#include "assets/asset_cache.h"
#include "assets/wait_update_asset_bundle.h"

namespace Halcyra {

bool WaitLoadBundleFileInfo::keepWaiting() {
  if (finished_) return false;
  if (updateWait_ && updateWait_->keepWaiting()) return true;
  // Set ahead of every outcome below, so later calls answer false and the file is parsed at most
  // once.
  finished_ = true;
  if (!updateWait_) return false;
  if (std::optional<std::string> error = updateWait_->Error()) {
    error_ = std::move(error);
  } else {
    ReadFromCache();
  }
  return false;
}

void WaitLoadBundleFileInfo::ReadFromCache() {
  std::optional<std::vector<uint8_t>> bytes = cache_.ReadFileInfo();
  if (!bytes || bytes->empty()) {
    error_ = kEmptyError;
    return;
  }
  try {
    manager_.SetBundleFileInfoData(*bytes);
  } catch (const std::exception& failure) {
    error_ = std::string("Load from cache error!File info data is malformed: ") + failure.what();
  }
}

}  // namespace Halcyra
