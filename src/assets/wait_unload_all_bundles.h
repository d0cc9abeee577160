#pragma once

#include "engine/core/yieldable.h"

namespace Halcyra {

class AssetBundleManager;

// Waits until every bundle still opening has finished, then unloads every bundle and empties the
// manager's tables.
class WaitUnloadAllBundles : public engine::Yieldable {
 public:
  explicit WaitUnloadAllBundles(AssetBundleManager& manager) : manager_(manager) {}
  bool keepWaiting() override;

 private:
  AssetBundleManager& manager_;
  bool finished_ = false;
};

}  // namespace Halcyra
