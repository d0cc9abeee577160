#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/yieldable.h"

namespace Halcyra {

class BundleLoadTask;

// Waits for one bundle's download into the cache: over a download task, or already finished with an
// error text or without one (the bundle was up to date).
class WaitUpdateAssetBundle : public engine::Yieldable {
 public:
  WaitUpdateAssetBundle() = default;
  explicit WaitUpdateAssetBundle(std::shared_ptr<BundleLoadTask> task) : task_(std::move(task)) {}
  explicit WaitUpdateAssetBundle(std::string error) : error_(std::move(error)) {}

  std::optional<std::string> Error() const;
  bool keepWaiting() override;

  float Progress() const;
  int32_t DownloadSpeed() const;
  int32_t BytesDownloaded() const;
  int32_t ContentLength() const { return 0; }

 private:
  std::shared_ptr<BundleLoadTask> task_;
  std::string error_;
};

}  // namespace Halcyra
