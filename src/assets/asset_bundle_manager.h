#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "assets/asset_bundle_info.h"
#include "assets/asset_bundle_item.h"
#include "assets/bundle_file_info.h"

namespace engine {
class AssetBundle;
class AssetBundleManifest;
}  // namespace engine

namespace Halcyra {

class AssetBundleLoader;
class AssetCache;
class Logger;
class WaitLoadBundleFileInfo;

// The table of the bundles the system has opened, one record per bundle name with its reference count
// and its dependencies, and the catalogue every load consults: the manifest, the active variants and
// the bundle file information. Main thread only.
class AssetBundleManager {
 public:
  AssetBundleManager(AssetBundleLoader& loader, AssetCache& cache);

  const std::shared_ptr<engine::AssetBundleManifest>& Manifest() const { return manifest_; }
  void SetManifest(std::shared_ptr<engine::AssetBundleManifest> manifest) { manifest_ = std::move(manifest); }
  const std::vector<std::string>& ActiveVariants() const { return activeVariants_; }
  void SetActiveVariants(std::vector<std::string> variants) { activeVariants_ = std::move(variants); }
  const std::shared_ptr<const BundleFileInfo>& FileInfo() const { return fileInfo_; }
  void SetFileInfo(std::shared_ptr<const BundleFileInfo> fileInfo) { fileInfo_ = std::move(fileInfo); }
  int32_t Count() const { return static_cast<int32_t>(records_.size()); }
  AssetBundleLoader& Loader() { return loader_; }

  void AddResidentPrefix(const std::string& prefix) { residentPrefixes_.insert(prefix); }
  bool IsResident(const std::string& name) const;

  // The empty text, or 0, when the bundle has no record in the file information.
  std::string GetBundleMd5(const std::string& name) const;
  int32_t GetBundleSize(const std::string& name) const;
  // The bundle to use for a dependency entry: the variant of its base that comes first in the active
  // variants, else the first variant of that base in the manifest, else the name itself.
  std::string ResolveVariant(const std::string& name) const;
  // Replaces the file information with the one read from the bytes; empty bytes change nothing.
  // Malformed bytes throw (base::nrbf::FormatError, std::invalid_argument) and change nothing.
  void SetBundleFileInfoData(std::span<const uint8_t> bytes);
  std::string GetDetails() const;
  AssetBundleInfo GetBundleInfo(const std::string& name);

  // Each returns the bundle's record with one more reference, opening the bundle and its dependencies
  // first when there is no record; none (with a logged error) when it cannot be requested.
  std::shared_ptr<AssetBundleItem> LoadItemSync(const std::string& name);
  std::shared_ptr<engine::AssetBundle> LoadBundleSync(const std::string& name);
  std::shared_ptr<AssetBundleItem> LoadItemAsync(const std::string& name);
  bool TryLoadBundleAsync(const std::string& name) { return LoadItemAsync(name) != nullptr; }
  // None while the bundle or a dependency is loading; an error record when a dependency failed;
  // otherwise the record, which may hold its own error.
  std::shared_ptr<AssetBundleItem> GetReadyItem(const std::string& name) const;
  std::shared_ptr<AssetBundleItem> FindItem(const std::string& name) const;

  bool ReleaseBundle(const std::string& name);
  bool UnloadBundleImmediate(const std::string& name);
  void RemoveItem(const std::string& name) { records_.erase(name); }
  // Removes the name only while it still names that record.
  void RemoveItemIfSame(const std::string& name, const AssetBundleItem& item);

  // Make the record of the manifest bundle, opened from the cache or the package (false when there is
  // no copy), or downloaded. A record of that name that is still loading is waited on; a finished one
  // is replaced.
  bool LoadLocalManifest(const std::string& name);
  bool LoadRemoteManifest(const std::string& name);
  std::shared_ptr<WaitLoadBundleFileInfo> LoadBundleFileInfo(const std::string& name);

  // Records whose load finished take their bundle or error. Once per frame.
  void Update();
  bool AllLoadsFinished();
  // Unloads every bundle and forgets every record and the file information.
  void UnloadAll();

 private:
  bool RequireManifest(const std::string& name) const;
  // The record of the name with one more reference, or nullptr.
  std::shared_ptr<AssetBundleItem> RetainExisting(const std::string& name) const;
  // The md5 to load the bundle with; nullopt, logged, without a manifest or when it lacks the bundle.
  std::optional<std::string> Md5ForLoad(const std::string& name) const;
  bool StartManifestLoad(const std::string& name, bool remote);
  void VisitBundleInfo(const std::string& name, std::set<std::string>& visited, AssetBundleInfo& info);
  void UnloadFinishedOrphans();

  static Logger& Log();

  AssetBundleLoader& loader_;
  AssetCache& cache_;
  std::shared_ptr<engine::AssetBundleManifest> manifest_;
  std::vector<std::string> activeVariants_;
  std::list<std::shared_ptr<AssetBundleItem>> loading_;
  std::map<std::string, std::shared_ptr<AssetBundleItem>> records_;
  std::set<std::string> residentPrefixes_;
  std::shared_ptr<const BundleFileInfo> fileInfo_;
  // Records dropped (for a missing dependency, or unloaded at once) while their own bundle still opens:
  // unloaded once open.
  std::list<std::shared_ptr<AssetBundleItem>> orphans_;
};

}  // namespace Halcyra
