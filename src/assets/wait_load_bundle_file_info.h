#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/yieldable.h"

namespace Halcyra {

class AssetBundleManager;
class AssetCache;
class WaitUpdateAssetBundle;

// Waits for the download of "file_info.txt", then reads it from the cache (else the package) into the
// manager. A file that cannot be read ends the wait with the reason as its Error.
class WaitLoadBundleFileInfo : public engine::Yieldable {
 public:
  static constexpr const char* kEmptyError = "Load from cache error!File info data is empty!";

  WaitLoadBundleFileInfo(std::shared_ptr<WaitUpdateAssetBundle> updateWait, AssetBundleManager& manager,
                         AssetCache& cache)
      : updateWait_(std::move(updateWait)), manager_(manager), cache_(cache) {}

  const std::optional<std::string>& Error() const { return error_; }
  bool keepWaiting() override;

 private:
  void ReadFromCache();

  std::shared_ptr<WaitUpdateAssetBundle> updateWait_;
  AssetBundleManager& manager_;
  AssetCache& cache_;
  std::optional<std::string> error_;
  bool finished_ = false;
};

}  // namespace Halcyra
