#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/asset_bundle_info.h"
#include "assets/asset_id.h"
#include "base/delegate.h"
#include "engine/scene/scene_manager.h"

namespace engine {
class AssetBundle;
class AssetBundleManifest;
class Object;
class TypeInfo;
class Yieldable;
}  // namespace engine

namespace Halcyra {

class AssetBundleManager;
class WaitLoadBundleFileInfo;
class WaitLoadLevel;
class WaitLoadObject;
class WaitUpdateAssetBundle;

// The entry point of the asset system: manifest and bundle file information, bundle updates, bundle,
// asset and scene loads and their release. It builds its cache, download scheduler, loader and bundle
// manager on first use and steps them from the scheduler's frame event; every completion callback
// runs from that step, never inside the call that started the operation. Main thread only.
class AssetManager {
 public:
  using UpdateDelegate = std::function<void(float progress, int32_t downloadSpeed, int32_t bytesDownloaded,
                                            int32_t contentLength)>;
  using ErrorCallback = std::function<void(const std::optional<std::string>& error)>;
  using ObjectCallback =
      std::function<void(const std::shared_ptr<engine::Object>& asset, const std::optional<std::string>& error)>;
  using UrlCallback = std::function<void(const std::string& url)>;

  // Settings.
  static std::string CachePath();
  static int32_t ABCount();
  static std::string DownloadingURL();
  // Drops one trailing "/" of a non-empty value.
  static void SetDownloadingURL(const std::string& url);
  static void SetDefualtUrlVariant(const std::string& variant);
  static int32_t DownloadWorkerCount();
  static void SetDownloadWorkerCount(int32_t count);
  static float UnusedBundleAutoReleaseTime();
  static void SetUnusedBundleAutoReleaseTime(float seconds);
  static bool ReleaseDependenciesBundle();
  static void SetReleaseDependenciesBundle(bool release);
  static bool IgnoreHashCheck();
  static void SetIgnoreHashCheck(bool ignore);
  static std::vector<std::string> ActiveVariants();
  static void SetActiveVariants(std::vector<std::string> variants);
  static std::shared_ptr<engine::AssetBundleManifest> Manifest();
  static bool HasManifest();

  // The download scheduler's start and finish events, called with the download's URL.
  static base::DelegateToken AddDownloadStartEvent(UrlCallback listener);
  static bool RemoveDownloadStartEvent(base::DelegateToken token);
  static base::DelegateToken AddDownloadFinishEvent(UrlCallback listener);
  static bool RemoveDownloadFinishEvent(base::DelegateToken token);

  // Synchronous operations.
  static void ClearCache();
  static std::string LoadVersion();
  static void SaveVersion(const std::string& version);
  // The empty text, with a logged error, without a manifest or bundle file information.
  static std::string CalculateVersion();
  static void AddResidentBundlePrefix(const std::string& prefix);
  static std::string GetABItemDetails();
  // Reads "file_info.txt" of the cache (else the package); a malformed file is logged and changes nothing.
  static void LoadLocalBundleFileInfo();
  static bool IsVersionCached(const std::string& bundleName);
  static bool IsVersionCached(const std::string& bundleName, const std::string& hash);
  static AssetBundleInfo GetBundleInfo(const std::string& assetBundleName);
  static int32_t GetBundleSize(const std::string& assetBundleName);
  static std::string GetBundleMd5(const std::string& assetBundleName);
  // Takes a reference the caller gives back with UnloadAsseBundle.
  static std::shared_ptr<engine::AssetBundle> LoadBundleSync(const std::string& assetBundleName);
  static std::shared_ptr<engine::Object> LoadObjectSync(const std::string& assetBundleName, const std::string& assetName,
                                                        const engine::TypeInfo& assetType);
  static std::shared_ptr<engine::Object> LoadObjectSync(const AssetID& assetId, const engine::TypeInfo& assetType);
  static bool UnloadAsseBundle(const std::string& assetBundle);
  static bool UnloadAsseBundleImmediate(const std::string& assetBundle);

  // Asynchronous operations.
  static std::shared_ptr<WaitLoadObject> LoadLocalManifest(const std::string& manifestAssetBundleName);
  static std::shared_ptr<WaitLoadObject> LoadRemoteManifest(const std::string& manifestAssetBundleName);
  static void LoadRemoteManifest(const std::string& manifestAssetBundleName, ErrorCallback complete);
  static std::shared_ptr<WaitLoadBundleFileInfo> LoadBundleFileInfo();
  static void LoadBundleFileInfo(ErrorCallback complete);
  static std::shared_ptr<WaitUpdateAssetBundle> UpdateBundle(const std::string& bundleName);
  static std::shared_ptr<WaitUpdateAssetBundle> UpdateBundle(const std::string& bundleName, const std::string& hash);
  static void UpdateBundle(const std::string& bundleName, UpdateDelegate update, ErrorCallback complete);
  static void UpdateBundle(const std::string& bundleName, const std::string& hash, UpdateDelegate update,
                           ErrorCallback complete);
  static std::shared_ptr<WaitLoadObject> LoadObject(const std::string& assetBundleName, const std::string& assetName,
                                                    const engine::TypeInfo& assetType);
  static std::shared_ptr<WaitLoadObject> LoadObject(const AssetID& assetId, const engine::TypeInfo& assetType);
  static void LoadObject(const std::string& assetBundleName, const std::string& assetName,
                         const engine::TypeInfo& assetType, ObjectCallback complete);
  static void LoadObject(const AssetID& assetId, const engine::TypeInfo& assetType, ObjectCallback complete);
  static std::shared_ptr<WaitLoadLevel> LoadLevel(const std::string& assetBundleName, const std::string& sceneName,
                                                  engine::LoadSceneMode loadMode, bool syncLoad);
  static std::shared_ptr<WaitLoadLevel> LoadLevel(const AssetID& assetId, engine::LoadSceneMode loadMode, bool syncLoad);
  static void LoadLevel(const std::string& assetBundleName, const std::string& sceneName,
                        engine::LoadSceneMode loadMode, bool syncLoad, ErrorCallback complete);
  static void LoadLevel(const AssetID& assetId, engine::LoadSceneMode loadMode, bool syncLoad, ErrorCallback complete);
  // Drops pending callbacks and waits (they end with "AssetManager Disposed") and the manifest; the
  // returned wait unloads every bundle once the opens in flight have finished.
  static std::shared_ptr<engine::Yieldable> Dispose();

  // The per-frame step, subscribed to the scheduler's frame event on first use.
  static void Tick();
  static AssetBundleManager& BundleManager();
};

}  // namespace Halcyra
