#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>

#include "assets/wait_load_asset_bundle.h"
#include "assets/wait_update_asset_bundle.h"

namespace engine {
class AssetBundle;
}

namespace Halcyra {

class AssetCache;
class BundleDownloadScheduler;
class BundleLoadTask;

// Turns requests for bundles into opens of cached or packed files, downloads into the cache, or both.
// Each download or asynchronous open is one task shared by every request for the same bundle and hash,
// so a bundle is never downloaded twice at once. Names and hashes are checked before they become paths
// or URLs: a bad one gives a wait that has failed with the reason. Main thread only.
class AssetBundleLoader {
 public:
  AssetBundleLoader(AssetCache& cache, BundleDownloadScheduler& scheduler);

  // Brings one version (or the hashless file) of a bundle into the cache without opening it.
  std::shared_ptr<WaitUpdateAssetBundle> UpdateBundle(const std::string& name, const std::string& hash);
  std::shared_ptr<WaitUpdateAssetBundle> UpdateBundle(const std::string& name);

  // Opens the cached or packed file now; never downloads. None when there is no such file.
  std::shared_ptr<engine::AssetBundle> LoadBundleSync(const std::string& name);
  std::shared_ptr<engine::AssetBundle> LoadBundleSync(const std::string& name, const std::string& hash);
  // Opens the cached or packed file on a later frame; none when there is no such file. A request while
  // an open of that bundle and hash is pending joins it, since the engine opens one bundle of a name at
  // a time.
  std::shared_ptr<WaitLoadAssetBundle> LoadBundleAsync(const std::string& name);
  std::shared_ptr<WaitLoadAssetBundle> LoadBundleAsync(const std::string& name, const std::string& hash);
  // Opens the bundle, downloading it first when that version is neither cached nor packed. The hashless
  // form always downloads.
  std::shared_ptr<WaitLoadAssetBundle> DownloadOrLoad(const std::string& name, const std::string& hash);
  std::shared_ptr<WaitLoadAssetBundle> DownloadOrLoad(const std::string& name);

  bool IsCached(const std::string& name, const std::string& hash);
  bool IsDownloading(const std::string& name, const std::string& hash) const;

  // With the check off, any cached or packed version of a bundle is opened and nothing is downloaded.
  bool IgnoreHashCheck() const { return ignoreHashCheck_; }
  void SetIgnoreHashCheck(bool ignore) { ignoreHashCheck_ = ignore; }

  // Steps every live task once and drops those that finished; once per frame.
  void Update();
  // Lets queued and running downloads finish into the cache without opening anything.
  void Dispose();

  size_t LiveTaskCount() const { return tasks_.size(); }

 private:
  std::shared_ptr<BundleLoadTask> FindTask(const std::string& name,
                                           const std::optional<std::string>& hash) const;
  // A live task of exactly that bundle and hash that will open it.
  std::shared_ptr<BundleLoadTask> FindPendingOpen(const std::string& name,
                                                  const std::optional<std::string>& hash) const;
  std::shared_ptr<BundleLoadTask> StartDownload(const std::string& name, std::optional<std::string> hash,
                                                bool downloadOnly);
  std::shared_ptr<WaitLoadAssetBundle> FailedLoad(const std::string& name, std::optional<std::string> hash,
                                                  std::string error);

  AssetCache& cache_;
  BundleDownloadScheduler& scheduler_;
  std::list<std::shared_ptr<BundleLoadTask>> tasks_;
  bool ignoreHashCheck_ = false;
};

}  // namespace Halcyra
