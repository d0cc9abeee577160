/*
 * Keeps a table of bundle records by name and loads each bundle with its dependencies, taking
 * their names from the manifest and their hashes from the file info. A load retains an existing
 * record; otherwise it opens the bundle through the loader, enters the record and then loads the
 * dependencies. Asynchronous records wait in a loading list until Update takes their result.
 * Records dropped from the table while still opening go to an orphan list, so that their bundles
 * can be closed later.
 */
#include "assets/asset_bundle_manager.h"

#include <climits>

#include "assets/asset_bundle_loader.h"
#include "assets/asset_cache.h"
#include "assets/wait_load_asset_bundle.h"
#include "assets/wait_load_bundle_file_info.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "foundation/log_system.h"

namespace Halcyra {
namespace {

// Gives at least one part, so parts[0] can be read without a check: "ui.hd" gives "ui" and "hd",
// "ui" gives itself, and "ui." gives "ui" and an empty part.
std::vector<std::string> SplitAtDots(const std::string& name) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t dot = name.find('.'); dot != std::string::npos; dot = name.find('.', start)) {
    parts.push_back(name.substr(start, dot - start));
    start = dot + 1;
  }
  parts.push_back(name.substr(start));
  return parts;
}

void AddTo(std::optional<std::vector<std::string>>& list, const std::string& name) {
  if (!list) list.emplace();
  list->push_back(name);
}

}  // namespace

AssetBundleManager::AssetBundleManager(AssetBundleLoader& loader, AssetCache& cache) : loader_(loader), cache_(cache) {}

Logger& AssetBundleManager::Log() { return LogSystem::GetLogger("AssetBundleManager"); }

// AssetBundleItem::Release starts no unload timer for a resident bundle, whatever its count. An
// empty prefix would match every name.
bool AssetBundleManager::IsResident(const std::string& name) const {
  for (const std::string& prefix : residentPrefixes_) {
    if (name.starts_with(prefix)) return true;
  }
  return false;
}

std::string AssetBundleManager::GetBundleMd5(const std::string& name) const {
  const BundleFileInfo::Data* record = fileInfo_ ? fileInfo_->Find(name) : nullptr;
  return record != nullptr ? record->md5 : std::string();
}

int32_t AssetBundleManager::GetBundleSize(const std::string& name) const {
  const BundleFileInfo::Data* record = fileInfo_ ? fileInfo_->Find(name) : nullptr;
  return record != nullptr ? record->size : 0;
}

// Among the variants that share the part before the first dot, picks the one whose second part
// stands earliest in the active variants. With "hd" and "sd" active in that order and candidates
// "ui.sd" and "ui.hd", a request for "ui.sd" ranks them 1 and 0 and returns "ui.hd". The variant
// asked for plays no part, and a name without candidates comes back unchanged.
std::string AssetBundleManager::ResolveVariant(const std::string& name) const {
  if (!manifest_) return name;
  const std::string base = name.substr(0, name.find('.'));
  // One below the starting rank, so an inactive variant still beats having no candidate but loses
  // to every active one; among equals the first stays.
  constexpr int kInactive = INT_MAX - 1;
  int bestRank = INT_MAX;
  std::optional<std::string> best;
  for (const std::string& candidate : manifest_->GetAllAssetBundlesWithVariant()) {
    std::vector<std::string> parts = SplitAtDots(candidate);
    if (parts[0] != base) continue;
    int rank = kInactive;
    for (size_t i = 0; parts.size() > 1 && i < activeVariants_.size(); ++i) {
      if (activeVariants_[i] == parts[1]) {
        rank = static_cast<int>(i);
        break;
      }
    }
    if (rank < bestRank) {
      bestRank = rank;
      best = candidate;
    }
  }
  if (bestRank == kInactive) {
    Log().LogWarning("Ambitious asset bundle variant chosen because there was no matching active variant: " + *best);
  }
  return best.value_or(name);
}

void AssetBundleManager::SetBundleFileInfoData(std::span<const uint8_t> bytes) {
  // Empty input leaves the current table in place.
  if (bytes.empty()) return;
  fileInfo_ = std::make_shared<const BundleFileInfo>(BundleFileInfo::Read(bytes));
}

std::string AssetBundleManager::GetDetails() const {
  std::string details;
  for (const auto& [name, record] : records_) details += record->GetDetails();
  return details;
}

bool AssetBundleManager::RequireManifest(const std::string& name) const {
  if (manifest_) return true;
  Log().LogError("No manifest is loaded to look up the bundle {0}.", name);
  return false;
}

AssetBundleInfo AssetBundleManager::GetBundleInfo(const std::string& name) {
  AssetBundleInfo info;
  if (!RequireManifest(name)) {
    AddTo(info.UnCachedBundles, name);
    return info;
  }
  std::set<std::string> visited;
  VisitBundleInfo(name, visited, info);
  return info;
}

void AssetBundleManager::VisitBundleInfo(const std::string& name, std::set<std::string>& visited,
                                         AssetBundleInfo& info) {
  // Marking the name before going deeper ends cycles and lists a shared dependency only once.
  if (!visited.insert(name).second) return;
  const std::string md5 = GetBundleMd5(name);
  if (loader_.IsCached(name, md5)) {
    AddTo(info.CachedBundles, name);
  } else if (loader_.IsDownloading(name, md5)) {
    AddTo(info.DownloadingBundles, name);
  } else {
    AddTo(info.UnCachedBundles, name);
  }
  for (const std::string& entry : manifest_->GetAllDependencies(name)) VisitBundleInfo(ResolveVariant(entry), visited, info);
}

std::shared_ptr<AssetBundleItem> AssetBundleManager::FindItem(const std::string& name) const {
  auto found = records_.find(name);
  return found == records_.end() ? nullptr : found->second;
}

std::shared_ptr<AssetBundleItem> AssetBundleManager::RetainExisting(const std::string& name) const {
  std::shared_ptr<AssetBundleItem> record = FindItem(name);
  if (record) record->Retain();
  return record;
}

std::optional<std::string> AssetBundleManager::Md5ForLoad(const std::string& name) const {
  if (!RequireManifest(name)) return std::nullopt;
  std::string md5 = GetBundleMd5(name);
  // With the hash check off an empty hash is passed on to the loader; no value at all means the
  // load is refused.
  if (!loader_.IgnoreHashCheck() && md5.empty()) {
    Log().LogError("The bundle {0} is not record in the manifest.", name);
    return std::nullopt;
  }
  return md5;
}

std::shared_ptr<AssetBundleItem> AssetBundleManager::LoadItemSync(const std::string& name) {
  if (auto record = RetainExisting(name)) return record;
  const std::optional<std::string> expected = Md5ForLoad(name);
  if (!expected) return nullptr;
  const std::string& md5 = *expected;
  std::shared_ptr<engine::AssetBundle> bundle = loader_.LoadBundleSync(name, md5);
  if (!bundle) return nullptr;
  auto record = std::make_shared<AssetBundleItem>(*this, name, bundle);
  // The record enters the table before its dependencies load, so a cycle finds it instead of
  // recursing without end.
  records_[name] = record;
  AssetBundleItem::Dependencies dependencies;
  for (const std::string& entry : manifest_->GetAllDependencies(name)) {
    // A dependency that cannot be opened leaves an empty place and does not fail the load. Each
    // one found is retained once for this record; asking for this record again raises only its own
    // count.
    dependencies.push_back(LoadItemSync(ResolveVariant(entry)));
  }
  record->SetDependencies(std::move(dependencies));
  record->Retain();
  return record;
}

std::shared_ptr<engine::AssetBundle> AssetBundleManager::LoadBundleSync(const std::string& name) {
  std::shared_ptr<AssetBundleItem> record = LoadItemSync(name);
  return record ? record->Bundle() : nullptr;
}

std::shared_ptr<AssetBundleItem> AssetBundleManager::LoadItemAsync(const std::string& name) {
  if (auto record = RetainExisting(name)) return record;
  const std::optional<std::string> expected = Md5ForLoad(name);
  if (!expected) return nullptr;
  const std::string& md5 = *expected;
  std::shared_ptr<WaitLoadAssetBundle> wait = loader_.DownloadOrLoad(name, md5);
  if (!wait || !wait->Error().value_or("").empty()) {
    Log().LogError("Load bundle {0} with hash {1} is failed.", name, md5);
    return nullptr;
  }
  auto record = std::make_shared<AssetBundleItem>(*this, name, wait);
  records_[name] = record;
  AssetBundleItem::Dependencies dependencies;
  for (const std::string& entry : manifest_->GetAllDependencies(name)) {
    const std::string resolved = ResolveVariant(entry);
    std::shared_ptr<AssetBundleItem> dependency = LoadItemAsync(resolved);
    if (!dependency) {
      Log().LogError("Mssing dependency bundle {0}.", resolved);
      // Unlike in the synchronous load, one missing dependency fails the whole bundle. Its own
      // open has already started, so the record becomes an orphan and the bundle is closed once it
      // arrives.
      RemoveItemIfSame(name, *record);
      orphans_.push_back(record);
      return nullptr;
    }
    dependencies.push_back(std::move(dependency));
  }
  record->SetDependencies(std::move(dependencies));
  record->Retain();
  loading_.push_back(record);
  return record;
}

std::shared_ptr<AssetBundleItem> AssetBundleManager::GetReadyItem(const std::string& name) const {
  std::shared_ptr<AssetBundleItem> record = FindItem(name);
  if (!record) return nullptr;
  if (record->Error()) return record;
  if (!record->Bundle()) return nullptr;
  if (!record->GetDependencies()) return record;
  // The first dependency with neither bundle nor error ends the search: with a pending one before
  // a failed one, the answer is none until the pending one finishes.
  for (const auto& dependency : *record->GetDependencies()) {
    if (!dependency) continue;
    if (dependency->Error()) return AssetBundleItem::ErrorItem(*dependency->Error());
    if (!dependency->Bundle()) return nullptr;
  }
  return record;
}

bool AssetBundleManager::ReleaseBundle(const std::string& name) {
  std::shared_ptr<AssetBundleItem> record = FindItem(name);
  if (!record) return false;
  // The result tells only whether a record exists; without a bundle the count stays as it is.
  if (record->Bundle()) record->Release();
  return true;
}

bool AssetBundleManager::UnloadBundleImmediate(const std::string& name) {
  std::shared_ptr<AssetBundleItem> record = FindItem(name);
  if (!record) return false;
  record->Unload();
  RemoveItem(name);
  // Its open goes on; the bundle it gives is closed unless a newer record of the name takes it.
  if (record->IsLoading()) orphans_.push_back(record);
  return true;
}

void AssetBundleManager::RemoveItemIfSame(const std::string& name, const AssetBundleItem& item) {
  auto found = records_.find(name);
  // Compares the record itself and not just the name, so a newer record under that name stays.
  if (found != records_.end() && found->second.get() == &item) records_.erase(found);
}

bool AssetBundleManager::LoadLocalManifest(const std::string& name) { return StartManifestLoad(name, false); }

bool AssetBundleManager::LoadRemoteManifest(const std::string& name) { return StartManifestLoad(name, true); }

bool AssetBundleManager::StartManifestLoad(const std::string& name, bool remote) {
  if (auto existing = FindItem(name)) {
    if (existing->IsLoading()) return true;
    // A finished record, failed or not, is dropped so that the manifest is opened afresh.
    UnloadBundleImmediate(name);
  }
  std::shared_ptr<WaitLoadAssetBundle> wait = remote ? loader_.DownloadOrLoad(name) : loader_.LoadBundleAsync(name);
  if (!wait) return false;
  auto record = std::make_shared<AssetBundleItem>(*this, name, wait);
  records_[name] = record;
  loading_.push_back(record);
  return true;
}

std::shared_ptr<WaitLoadBundleFileInfo> AssetBundleManager::LoadBundleFileInfo(const std::string& name) {
  return std::make_shared<WaitLoadBundleFileInfo>(loader_.UpdateBundle(name), *this, cache_);
}

void AssetBundleManager::Update() {
  // The loading list must come before the orphans: a newer record that joined the same open takes
  // its bundle here, and the orphan check then sees that it is shared. The other order would close
  // the bundle under that record.
  for (auto it = loading_.begin(); it != loading_.end();) {
    it = (*it)->TryFinishLoading() ? loading_.erase(it) : std::next(it);
  }
  UnloadFinishedOrphans();
}

// A bundle whose record was dropped still opens; it is closed then, unless a newer record of the same
// name shares that very bundle, so that a later request can open it again.
void AssetBundleManager::UnloadFinishedOrphans() {
  for (auto it = orphans_.begin(); it != orphans_.end();) {
    std::shared_ptr<AssetBundleItem> orphan = *it;
    if (!orphan->TryFinishLoading()) {
      ++it;
      continue;
    }
    std::shared_ptr<AssetBundleItem> current = FindItem(orphan->Name());
    if (orphan->Bundle() && !(current && current->Bundle() == orphan->Bundle())) orphan->Unload();
    it = orphans_.erase(it);
  }
}

// Not a plain query, since TryFinishLoading stores results in the records. Entries stay listed, so
// Update still has to remove them and close finished orphans.
bool AssetBundleManager::AllLoadsFinished() {
  for (const auto& record : loading_) {
    if (!record->TryFinishLoading()) return false;
  }
  for (const auto& orphan : orphans_) {
    if (!orphan->TryFinishLoading()) return false;
  }
  return true;
}

void AssetBundleManager::UnloadAll() {
  fileInfo_.reset();
  // Unload does not change the table, so the loop can run over it. It also cancels release timers,
  // which matters for records still held elsewhere. The manifest and the active variants are kept.
  for (const auto& [name, record] : records_) record->Unload();
  for (const auto& orphan : orphans_) orphan->Unload();
  loading_.clear();
  records_.clear();
  orphans_.clear();
}

}  // namespace Halcyra
