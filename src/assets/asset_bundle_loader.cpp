/*
 * Answers requests for bundles with an open made at once, a wait on a live task, or a wait that
 * has already failed. An asynchronous request looks for a task to join before it starts a new open
 * or download. New tasks go into one list, which Update steps and prunes; downloads are also
 * handed to the scheduler. File lookups and opens are left to the cache.
 */
#include "assets/asset_bundle_loader.h"

#include "assets/asset_cache.h"
#include "assets/bundle_download_scheduler.h"
#include "assets/bundle_file_names.h"
#include "assets/bundle_load_task.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/console.h"

namespace Halcyra {

namespace {

constexpr const char* kEmptyHash = "Bundle hash is invalid";

std::string InvalidName(const std::string& name) { return "Bundle name is invalid: \"" + name + "\""; }
std::string InvalidHash(const std::string& hash) { return std::string(kEmptyHash) + ": \"" + hash + "\""; }

}  // namespace

AssetBundleLoader::AssetBundleLoader(AssetCache& cache, BundleDownloadScheduler& scheduler)
    : cache_(cache), scheduler_(scheduler) {}

std::shared_ptr<WaitUpdateAssetBundle> AssetBundleLoader::UpdateBundle(const std::string& name,
                                                                       const std::string& hash) {
  // An empty hash is refused first, with the bare text; InvalidHash would add a pair of empty
  // quotes.
  if (hash.empty()) return std::make_shared<WaitUpdateAssetBundle>(kEmptyHash);
  if (!IsValidBundleName(name)) return std::make_shared<WaitUpdateAssetBundle>(InvalidName(name));
  if (!IsValidBundleHash(hash)) return std::make_shared<WaitUpdateAssetBundle>(InvalidHash(hash));
  if (cache_.IsCached(name, hash)) return std::make_shared<WaitUpdateAssetBundle>();
  // The task joined may be an open, or a download that will also open; its download-only flag is
  // left as it is.
  if (auto task = FindTask(name, hash)) return std::make_shared<WaitUpdateAssetBundle>(task);
  return std::make_shared<WaitUpdateAssetBundle>(StartDownload(name, hash, true));
}

std::shared_ptr<WaitUpdateAssetBundle> AssetBundleLoader::UpdateBundle(const std::string& name) {
  if (!IsValidBundleName(name)) return std::make_shared<WaitUpdateAssetBundle>(InvalidName(name));
  // The cache is not asked here: there is no hash to look up, so a call joins a task of that name
  // or downloads again.
  if (auto task = FindTask(name, std::nullopt)) return std::make_shared<WaitUpdateAssetBundle>(task);
  return std::make_shared<WaitUpdateAssetBundle>(StartDownload(name, std::nullopt, true));
}

std::shared_ptr<engine::AssetBundle> AssetBundleLoader::LoadBundleSync(const std::string& name) {
  if (!IsValidBundleName(name)) {
    engine::Debug::LogError(InvalidName(name));
    return nullptr;
  }
  return cache_.LoadFromFile(name);
}

std::shared_ptr<engine::AssetBundle> AssetBundleLoader::LoadBundleSync(const std::string& name,
                                                                       const std::string& hash) {
  if (!IsValidBundleName(name)) {
    engine::Debug::LogError(InvalidName(name));
    return nullptr;
  }
  return cache_.LoadFromFile(name, hash, ignoreHashCheck_);
}

std::shared_ptr<WaitLoadAssetBundle> AssetBundleLoader::LoadBundleAsync(const std::string& name) {
  if (!IsValidBundleName(name)) return FailedLoad(name, std::nullopt, InvalidName(name));
  if (auto pending = FindPendingOpen(name, std::nullopt))
    return std::make_shared<WaitLoadAssetBundle>(pending);
  auto open = cache_.LoadFromFileAsync(name);
  // Callers must test for null: a missing file gives no wait at all, while a bad name gives a
  // failed one.
  if (!open) return nullptr;
  auto task = std::make_shared<BundleLoadTask>(cache_, std::move(open), name, std::nullopt);
  tasks_.push_back(task);
  return std::make_shared<WaitLoadAssetBundle>(task);
}

std::shared_ptr<WaitLoadAssetBundle> AssetBundleLoader::LoadBundleAsync(const std::string& name,
                                                                        const std::string& hash) {
  if (!IsValidBundleName(name)) return FailedLoad(name, hash, InvalidName(name));
  if (auto pending = FindPendingOpen(name, hash)) return std::make_shared<WaitLoadAssetBundle>(pending);
  auto open = cache_.LoadFromFileAsync(name, hash, ignoreHashCheck_);
  if (!open) return nullptr;
  auto task = std::make_shared<BundleLoadTask>(cache_, std::move(open), name, hash);
  tasks_.push_back(task);
  return std::make_shared<WaitLoadAssetBundle>(task);
}

std::shared_ptr<WaitLoadAssetBundle> AssetBundleLoader::DownloadOrLoad(const std::string& name,
                                                                       const std::string& hash) {
  if (!IsValidBundleName(name)) return FailedLoad(name, hash, InvalidName(name));
  // With the check off this returns before the form of the hash is looked at, so an empty hash is
  // not refused here and no download starts.
  if (ignoreHashCheck_ || cache_.IsCached(name, hash)) return LoadBundleAsync(name, hash);
  if (auto task = FindTask(name, hash)) {
    // A task that was only filling the cache will now open the bundle too, so both requests share
    // one download.
    task->SetDownloadOnly(false);
    return std::make_shared<WaitLoadAssetBundle>(task);
  }
  if (!IsValidBundleHash(hash)) return FailedLoad(name, hash, hash.empty() ? kEmptyHash : InvalidHash(hash));
  return std::make_shared<WaitLoadAssetBundle>(StartDownload(name, hash, false));
}

std::shared_ptr<WaitLoadAssetBundle> AssetBundleLoader::DownloadOrLoad(const std::string& name) {
  if (!IsValidBundleName(name)) return FailedLoad(name, std::nullopt, InvalidName(name));
  if (auto task = FindTask(name, std::nullopt)) {
    task->SetDownloadOnly(false);
    return std::make_shared<WaitLoadAssetBundle>(task);
  }
  return std::make_shared<WaitLoadAssetBundle>(StartDownload(name, std::nullopt, false));
}

bool AssetBundleLoader::IsCached(const std::string& name, const std::string& hash) {
  return cache_.IsCached(name, hash);
}

bool AssetBundleLoader::IsDownloading(const std::string& name, const std::string& hash) const {
  auto task = FindTask(name, hash);
  return task && task->IsDownload();
}

void AssetBundleLoader::Update() {
  for (auto it = tasks_.begin(); it != tasks_.end();) {
    // The successor is taken first because erase invalidates the erased iterator and no other. A
    // list also allows tasks to be appended during a step; one added while the last task is
    // stepped waits for the next call.
    auto next = std::next(it);
    if (!(*it)->Update()) tasks_.erase(it);
    it = next;
  }
}

void AssetBundleLoader::Dispose() {
  for (const auto& task : tasks_) {
    // The tasks stay in the list, so Update has to go on being called for them to be stepped.
    // Tasks that only open a file are left unchanged.
    if (task->IsDownload()) task->SetDownloadOnly(true);
  }
}

std::shared_ptr<BundleLoadTask> AssetBundleLoader::FindTask(const std::string& name,
                                                            const std::optional<std::string>& hash) const {
  // The hashless form matches by name alone, whatever the task's hash.
  for (const auto& task : tasks_) {
    if (task->BundleName() == name && (!hash || task->Hash() == hash)) return task;
  }
  return nullptr;
}

std::shared_ptr<BundleLoadTask> AssetBundleLoader::FindPendingOpen(
    const std::string& name, const std::optional<std::string>& hash) const {
  for (const auto& task : tasks_) {
    // The hash must match exactly, and no hash equals only no hash. With a live task for "ui" and
    // hash "h1", FindTask without a hash returns it, while this does not. Download-only tasks are
    // passed over because they will not open the bundle.
    if (task->BundleName() == name && task->Hash() == hash && !task->IsDownloadOnly()) return task;
  }
  return nullptr;
}

std::shared_ptr<BundleLoadTask> AssetBundleLoader::StartDownload(const std::string& name,
                                                                 std::optional<std::string> hash,
                                                                 bool downloadOnly) {
  auto task = std::make_shared<BundleLoadTask>(cache_, scheduler_, name, std::move(hash), downloadOnly);
  // The list entry lets later requests find and join this download. Callers must try FindTask
  // first, or the same bundle would be fetched twice at once.
  tasks_.push_back(task);
  scheduler_.Schedule(task);
  return task;
}

std::shared_ptr<WaitLoadAssetBundle> AssetBundleLoader::FailedLoad(const std::string& name,
                                                                   std::optional<std::string> hash,
                                                                   std::string error) {
  // The failed task is not put in the list, so Update never steps it.
  return std::make_shared<WaitLoadAssetBundle>(
      BundleLoadTask::Failed(cache_, name, std::move(hash), std::move(error)));
}

}  // namespace Halcyra
