#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/timer.h"

namespace engine {
class AssetBundle;
}

namespace Halcyra {

class AssetBundleManager;
class WaitLoadAssetBundle;

// One opened (or opening, or failed) bundle of the manager's table: its holders are counted, and when
// the count comes back to 0 the bundle is unloaded after a delay unless it is retained again first.
class AssetBundleItem : public std::enable_shared_from_this<AssetBundleItem> {
 public:
  using Dependencies = std::vector<std::shared_ptr<AssetBundleItem>>;

  // A bundle opening asynchronously, or one opened at once.
  AssetBundleItem(AssetBundleManager& manager, std::string name, std::shared_ptr<WaitLoadAssetBundle> loadWait);
  AssetBundleItem(AssetBundleManager& manager, std::string name, std::shared_ptr<engine::AssetBundle> bundle);
  // A record that only carries an error text: no name, no bundle, never in the table.
  static std::shared_ptr<AssetBundleItem> ErrorItem(std::string error);
  ~AssetBundleItem();

  // Seconds between the last release and the unload (default 30), and whether that unload releases the
  // dependencies too (default false). Shared by all records.
  static float ReleaseDelay();
  static void SetReleaseDelay(float seconds);
  static bool ReleaseDependencies();
  static void SetReleaseDependencies(bool release);

  const std::string& Name() const { return name_; }
  const std::shared_ptr<engine::AssetBundle>& Bundle() const { return bundle_; }
  void SetBundle(std::shared_ptr<engine::AssetBundle> bundle) { bundle_ = std::move(bundle); }
  const std::optional<std::string>& Error() const { return error_; }
  void SetError(std::optional<std::string> error) { error_ = std::move(error); }
  // One place per entry of the manifest's full dependency list (a place may be empty); none until all
  // dependencies have been requested.
  const std::optional<Dependencies>& GetDependencies() const { return dependencies_; }
  void SetDependencies(Dependencies dependencies) { dependencies_ = std::move(dependencies); }
  int32_t RefCount() const { return refCount_; }
  bool HasReleaseTimer() const { return releaseTimer_.has_value(); }
  bool IsLoading() const { return loadWait_ != nullptr && !finished_; }

  void Retain();
  void Release();
  // Cancels a pending unload and closes the bundle, keeping the assets loaded from it alive.
  void Unload();
  void OnReleaseTimer();
  // Takes the load's bundle or error once it has finished; false while it goes on.
  bool TryFinishLoading();
  // "name\trefCount=N\n", a line per dependency, then an empty line.
  std::string GetDetails() const;

 private:
  explicit AssetBundleItem(std::string error);
  void CancelReleaseTimer();

  AssetBundleManager* manager_ = nullptr;
  std::string name_;
  std::shared_ptr<WaitLoadAssetBundle> loadWait_;
  std::optional<Timer> releaseTimer_;
  std::optional<std::string> error_;
  std::shared_ptr<engine::AssetBundle> bundle_;
  std::optional<Dependencies> dependencies_;
  int32_t refCount_ = 0;
  bool finished_ = false;
};

}  // namespace Halcyra
