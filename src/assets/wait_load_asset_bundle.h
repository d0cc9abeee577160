#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/yieldable.h"

namespace engine {
class AssetBundle;
}

namespace Halcyra {

class BundleLoadTask;

// Waits for one bundle's open (downloading it first when needed) through its shared load task.
class WaitLoadAssetBundle : public engine::Yieldable {
 public:
  static constexpr const char* kDisposedError = "AssetManager Disposed";

  explicit WaitLoadAssetBundle(std::shared_ptr<BundleLoadTask> task) : task_(std::move(task)) {}

  // "AssetManager Disposed" once the loader gave up opening, else the task's error.
  std::optional<std::string> Error() const;
  const std::shared_ptr<engine::AssetBundle>& AssetBundle() const;
  bool keepWaiting() override;

  const std::shared_ptr<BundleLoadTask>& Task() const { return task_; }

 private:
  std::shared_ptr<BundleLoadTask> task_;
};

}  // namespace Halcyra
