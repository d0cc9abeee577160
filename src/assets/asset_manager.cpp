/*
 * Forwards the static calls of the asset system to one shared State, reached through S(), and
 * keeps the operations still in flight moving. An asynchronous load asks the bundle manager to
 * open the bundle, then puts a wait object in activeWaits, where Tick steps it until it reports
 * that it is done. Most callback versions call the plain version and pass its wait to Record,
 * which ties the callback to that wait in the actions handler. Level loads are also queued and
 * polled through levelWaits. Dispose ends what is pending but keeps the State, so Tick goes on
 * running afterwards.
 */
#include "assets/asset_manager.h"

#include <exception>
#include <list>

#include "assets/asset_bundle_loader.h"
#include "assets/asset_bundle_manager.h"
#include "assets/asset_bundle_manifest_extension.h"
#include "assets/asset_cache.h"
#include "assets/bundle_download_scheduler.h"
#include "assets/bundle_load_task.h"
#include "assets/custom_yield_action.h"
#include "assets/wait_load_bundle_file_info.h"
#include "assets/wait_load_bundle_object.h"
#include "assets/wait_load_level.h"
#include "assets/wait_unload_all_bundles.h"
#include "assets/wait_update_asset_bundle.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/core/coroutine.h"
#include "engine/core/time.h"
#include "foundation/log_system.h"
#include "foundation/scheduler.h"

namespace Halcyra {
namespace {

// The error that Dispose gives to the waits it aborts, so their holders can tell a shutdown from a
// failed load.
constexpr const char* kDisposedError = "AssetManager Disposed";

// The declaration order of the members matters: C++ initialises them in that order, and loader is
// built from cache and scheduler, manager from loader and cache. Moving manager above loader would
// pass it a reference to an object not yet constructed.
struct State {
  State() : logger(LogSystem::GetLogger("AssetManager")), loader(cache, scheduler), manager(loader, cache) {
    // The lambda keeps a raw pointer to this State, which stays valid because S() never deletes
    // it. Through it a download task can look up a bundle's size without knowing the manager.
    BundleLoadTask::SetBundleSizeSource([this](const std::string& name) { return manager.GetBundleSize(name); });
    Scheduler::FrameEvent().Add(&AssetManager::Tick);
  }

  Logger& logger;
  AssetCache cache;
  BundleDownloadScheduler scheduler;
  AssetBundleLoader loader;
  AssetBundleManager manager;
  // Manifest, object and level waits that StepActiveWaits advances. The list shares ownership, so
  // a load goes on even when the caller has dropped the returned wait.
  std::list<std::shared_ptr<WaitLoadAsset>> activeWaits;
  CustomYieldActionHandler actions;
  // Every level wait the facade made, polled each frame until it has finished, so that one nobody
  // polls still gives back its bundle and its place in the queue.
  std::list<std::shared_ptr<WaitLoadLevel>> levelWaits;
};

// Lives as long as the process, past the engine's own teardown.
State& S() {
  // Initialised once, on the first call. Only the pointer is static, so no destructor of the
  // State's members runs at process exit.
  static State* state = new State();
  return *state;
}

// Runs one step of the frame, so that a failure in it does not stop the others.
template <typename Step>
void Guarded(Step&& step) {
  // Handles exceptions derived from std::exception; anything else passes through to the caller of
  // Tick and skips the remaining steps.
  try {
    step();
  } catch (const std::exception& failure) {
    S().logger.LogError(failure);
  }
}

// Advances the waits in the order they were added. A wait's step may start another load: appending
// to a std::list leaves the iterator valid, and the new wait is reached in this same pass.
void StepActiveWaits() {
  auto& waits = S().activeWaits;
  for (auto it = waits.begin(); it != waits.end();) {
    std::shared_ptr<WaitLoadAsset> wait = *it;
    bool again = false;
    try {
      again = wait->UpdateLoading();
    } catch (const std::exception& failure) {
      S().logger.LogError(failure);
      // The assignment to again did not happen when UpdateLoading threw, so it is still false and
      // the wait is erased below. It is aborted with the exception's text first, so that it does
      // not simply vanish from the list without an error.
      wait->Abort(failure.what());
    }
    it = again ? std::next(it) : waits.erase(it);
  }
}

// Reads the frame number once, so all the level waits of one pass are polled for the same frame.
void PollLevelWaits() {
  const int frame = engine::Time::frameCount();
  auto& waits = S().levelWaits;
  for (auto it = waits.begin(); it != waits.end();) {
    std::shared_ptr<WaitLoadLevel> wait = *it;
    bool waiting = true;
    try {
      waiting = wait->PollForFrame(frame);
    } catch (const std::exception& failure) {
      S().logger.LogError(failure);
      // A wait whose poll threw is dropped rather than tried again, or it could log the same
      // failure every frame.
      waiting = false;
    }
    // Either sign ends the polling: PollForFrame answering false, or the wait reporting itself
    // finished even though the poll answered true.
    it = waiting && !wait->IsFinished() ? std::next(it) : waits.erase(it);
  }
}

// Joins a wait to its callbacks and gives them to the actions handler, which Tick updates last. An
// empty update means that no progress is reported.
void Record(std::shared_ptr<engine::Yieldable> wait, CustomYieldAction::Action update, CustomYieldAction::Action complete) {
  S().actions.Record(std::make_shared<CustomYieldAction>(std::move(wait), std::move(update), std::move(complete)));
}

// Takes its parameters by value because the coroutine outlives the call that created it;
// references to the caller's arguments would dangle after the first suspension. The error is read
// only after the wait has resumed it.
engine::Coroutine CallWhenDone(std::shared_ptr<WaitLoadObject> wait, AssetManager::ErrorCallback complete) {
  co_yield wait;
  if (complete) complete(wait->Error());
}

}  // namespace

std::string AssetManager::CachePath() { return S().cache.CachePath(); }
int32_t AssetManager::ABCount() { return S().manager.Count(); }
std::string AssetManager::DownloadingURL() {
  // Called only for its side effect. The URL is kept by BundleLoadTask, but first use of the
  // facade must still build the State, which sets the size source and subscribes Tick. The other
  // accessors with a bare S() do the same.
  S();
  return BundleLoadTask::DownloadingURL();
}
void AssetManager::SetDownloadingURL(const std::string& url) {
  S();
  // Removes a single slash: "cdn/a/" becomes "cdn/a", "cdn/a//" becomes "cdn/a/" and "/" becomes
  // the empty text. The empty check must come first, since back() on an empty string is undefined.
  BundleLoadTask::SetDownloadingURL(!url.empty() && url.back() == '/' ? url.substr(0, url.size() - 1) : url);
}
void AssetManager::SetDefualtUrlVariant(const std::string& variant) {
  S();
  BundleLoadTask::SetDefualtUrlVariant(variant);
}
int32_t AssetManager::DownloadWorkerCount() { return S().scheduler.WorkerCount(); }
void AssetManager::SetDownloadWorkerCount(int32_t count) { S().scheduler.SetWorkerCount(count); }
float AssetManager::UnusedBundleAutoReleaseTime() {
  S();
  return AssetBundleItem::ReleaseDelay();
}
void AssetManager::SetUnusedBundleAutoReleaseTime(float seconds) {
  S();
  AssetBundleItem::SetReleaseDelay(seconds);
}
bool AssetManager::ReleaseDependenciesBundle() {
  S();
  return AssetBundleItem::ReleaseDependencies();
}
void AssetManager::SetReleaseDependenciesBundle(bool release) {
  S();
  AssetBundleItem::SetReleaseDependencies(release);
}
bool AssetManager::IgnoreHashCheck() { return S().loader.IgnoreHashCheck(); }
void AssetManager::SetIgnoreHashCheck(bool ignore) { S().loader.SetIgnoreHashCheck(ignore); }
std::vector<std::string> AssetManager::ActiveVariants() { return S().manager.ActiveVariants(); }
void AssetManager::SetActiveVariants(std::vector<std::string> variants) { S().manager.SetActiveVariants(std::move(variants)); }
std::shared_ptr<engine::AssetBundleManifest> AssetManager::Manifest() { return S().manager.Manifest(); }
bool AssetManager::HasManifest() { return S().manager.Manifest() != nullptr; }

base::DelegateToken AssetManager::AddDownloadStartEvent(UrlCallback listener) {
  // The token is the only handle for removing the listener again, so a caller that wants to
  // unsubscribe must keep it.
  return S().scheduler.AddDownloadStart(std::move(listener));
}
bool AssetManager::RemoveDownloadStartEvent(base::DelegateToken token) { return S().scheduler.RemoveDownloadStart(token); }
base::DelegateToken AssetManager::AddDownloadFinishEvent(UrlCallback listener) {
  return S().scheduler.AddDownloadFinish(std::move(listener));
}
bool AssetManager::RemoveDownloadFinishEvent(base::DelegateToken token) {
  return S().scheduler.RemoveDownloadFinish(token);
}

void AssetManager::ClearCache() { S().cache.ClearCache(); }
std::string AssetManager::LoadVersion() { return S().cache.ReadVersion(); }
void AssetManager::SaveVersion(const std::string& version) { S().cache.SaveVersion(version); }

std::string AssetManager::CalculateVersion() {
  State& state = S();
  // Both pointers are dereferenced in the return below, so one of them missing is enough to stop
  // here.
  if (!state.manager.Manifest() || !state.manager.FileInfo()) {
    state.logger.LogError("CalculateVersion needs the manifest and the bundle file information.");
    return std::string();
  }
  return AssetBundleManifestExtension::CalculateVersion(*state.manager.Manifest(), state.manager.FileInfo().get());
}

void AssetManager::AddResidentBundlePrefix(const std::string& prefix) { S().manager.AddResidentPrefix(prefix); }
std::string AssetManager::GetABItemDetails() { return S().manager.GetDetails(); }

void AssetManager::LoadLocalBundleFileInfo() {
  State& state = S();
  std::optional<std::vector<uint8_t>> bytes = state.cache.ReadFileInfo();
  // No stored file information is not an error: nothing is logged and the manager keeps what it
  // has.
  if (!bytes) return;
  try {
    state.manager.SetBundleFileInfoData(*bytes);
  } catch (const std::exception& failure) {
    state.logger.LogError("Load local bundle file info failed: {0}", std::string(failure.what()));
  }
}

bool AssetManager::IsVersionCached(const std::string& bundleName) {
  std::string md5 = S().manager.GetBundleMd5(bundleName);
  // Without a known MD5 the answer is false and the cache is not asked. The overload below passes
  // the caller's hash on as it is.
  return !md5.empty() && S().cache.IsCached(bundleName, md5);
}
bool AssetManager::IsVersionCached(const std::string& bundleName, const std::string& hash) {
  return S().cache.IsCached(bundleName, hash);
}
AssetBundleInfo AssetManager::GetBundleInfo(const std::string& assetBundleName) {
  return S().manager.GetBundleInfo(assetBundleName);
}
int32_t AssetManager::GetBundleSize(const std::string& assetBundleName) { return S().manager.GetBundleSize(assetBundleName); }
std::string AssetManager::GetBundleMd5(const std::string& assetBundleName) { return S().manager.GetBundleMd5(assetBundleName); }

std::shared_ptr<engine::AssetBundle> AssetManager::LoadBundleSync(const std::string& assetBundleName) {
  return S().manager.LoadBundleSync(assetBundleName);
}

std::shared_ptr<engine::Object> AssetManager::LoadObjectSync(const std::string& assetBundleName,
                                                             const std::string& assetName,
                                                             const engine::TypeInfo& assetType) {
  AssetBundleManager& manager = S().manager;
  std::shared_ptr<AssetBundleItem> item = manager.LoadItemSync(assetBundleName);
  if (!item || !item->Bundle()) return nullptr;
  std::shared_ptr<engine::Object> asset = item->Bundle()->LoadAsset(assetName, assetType);
  // Gives back what LoadItemSync took, so unlike after LoadBundleSync the caller owes no
  // UnloadAsseBundle. It must follow LoadAsset, which still needs the bundle open.
  manager.ReleaseBundle(assetBundleName);
  return asset;
}
std::shared_ptr<engine::Object> AssetManager::LoadObjectSync(const AssetID& assetId, const engine::TypeInfo& assetType) {
  return LoadObjectSync(assetId.BundleName(), assetId.AssetName(), assetType);
}

bool AssetManager::UnloadAsseBundle(const std::string& assetBundle) { return S().manager.ReleaseBundle(assetBundle); }
bool AssetManager::UnloadAsseBundleImmediate(const std::string& assetBundle) {
  return S().manager.UnloadBundleImmediate(assetBundle);
}

std::shared_ptr<WaitLoadObject> AssetManager::LoadLocalManifest(const std::string& manifestAssetBundleName) {
  State& state = S();
  // Failure gives a null pointer here, not a failed wait as in LoadObject, so callers must test
  // the result before using it. The remote version returns a wait in every case.
  if (!state.manager.LoadLocalManifest(manifestAssetBundleName)) {
    state.logger.LogError("Can not load local manifest: {0}", manifestAssetBundleName);
    return nullptr;
  }
  auto wait = std::make_shared<WaitLoadManifest>(state.manager, manifestAssetBundleName);
  state.activeWaits.push_back(wait);
  return wait;
}

std::shared_ptr<WaitLoadObject> AssetManager::LoadRemoteManifest(const std::string& manifestAssetBundleName) {
  State& state = S();
  state.manager.LoadRemoteManifest(manifestAssetBundleName);
  auto wait = std::make_shared<WaitLoadManifest>(state.manager, manifestAssetBundleName);
  state.activeWaits.push_back(wait);
  return wait;
}

void AssetManager::LoadRemoteManifest(const std::string& manifestAssetBundleName, ErrorCallback complete) {
  // Completion is delivered by a scheduler coroutine instead of an action made by Record.
  Scheduler::RunCoroutine(CallWhenDone(LoadRemoteManifest(manifestAssetBundleName), std::move(complete)));
}

std::shared_ptr<WaitLoadBundleFileInfo> AssetManager::LoadBundleFileInfo() {
  // This wait is not added to activeWaits, so StepActiveWaits does not advance it.
  return S().manager.LoadBundleFileInfo(std::string(AssetCache::kFileInfoFileName));
}

void AssetManager::LoadBundleFileInfo(ErrorCallback complete) {
  std::shared_ptr<WaitLoadBundleFileInfo> wait = LoadBundleFileInfo();
  Record(wait, nullptr, [wait, complete = std::move(complete)] {
    if (complete) complete(wait->Error());
  });
}

std::shared_ptr<WaitUpdateAssetBundle> AssetManager::UpdateBundle(const std::string& bundleName) {
  // Uses the MD5 the manager holds for the bundle as the hash to update to.
  return UpdateBundle(bundleName, S().manager.GetBundleMd5(bundleName));
}

std::shared_ptr<WaitUpdateAssetBundle> AssetManager::UpdateBundle(const std::string& bundleName, const std::string& hash) {
  return S().loader.UpdateBundle(bundleName, hash);
}

void AssetManager::UpdateBundle(const std::string& bundleName, UpdateDelegate update, ErrorCallback complete) {
  UpdateBundle(bundleName, S().manager.GetBundleMd5(bundleName), std::move(update), std::move(complete));
}

void AssetManager::UpdateBundle(const std::string& bundleName, const std::string& hash, UpdateDelegate update,
                                ErrorCallback complete) {
  std::shared_ptr<WaitUpdateAssetBundle> wait = UpdateBundle(bundleName, hash);
  CustomYieldAction::Action onUpdate;
  if (update) {
    // Reads the four figures from the wait at each call, so the listener sees current values and
    // not those from the start of the update. Without a listener onUpdate stays empty.
    onUpdate = [wait, update = std::move(update)] {
      update(wait->Progress(), wait->DownloadSpeed(), wait->BytesDownloaded(), wait->ContentLength());
    };
  }
  // The wait is copied, not moved, into the first argument: the completion lambda captures it too,
  // and C++ leaves the order in which arguments are evaluated open.
  Record(wait, std::move(onUpdate), [wait, complete = std::move(complete)] {
    if (complete) complete(wait->Error());
  });
}

std::shared_ptr<WaitLoadObject> AssetManager::LoadObject(const std::string& assetBundleName,
                                                         const std::string& assetName,
                                                         const engine::TypeInfo& assetType) {
  State& state = S();
  if (!state.manager.LoadItemAsync(assetBundleName)) {
    // A bundle that cannot be opened still yields a wait, already failed, so callers need no null
    // check. It stays out of activeWaits because there is nothing left to step.
    return WaitLoadBundleObject::Failed("Load asset bundle {0}:{1} failed.", assetBundleName, assetName);
  }
  auto wait = std::make_shared<WaitLoadBundleObject>(state.manager, assetBundleName, assetName, assetType);
  state.activeWaits.push_back(wait);
  return wait;
}

std::shared_ptr<WaitLoadObject> AssetManager::LoadObject(const AssetID& assetId, const engine::TypeInfo& assetType) {
  return LoadObject(assetId.BundleName(), assetId.AssetName(), assetType);
}

void AssetManager::LoadObject(const std::string& assetBundleName, const std::string& assetName,
                              const engine::TypeInfo& assetType, ObjectCallback complete) {
  // A load that failed at once takes the same path as any other, so complete gets its error from a
  // later update of the actions and not from inside this call.
  std::shared_ptr<WaitLoadObject> wait = LoadObject(assetBundleName, assetName, assetType);
  Record(wait, nullptr, [wait, complete = std::move(complete)] {
    if (complete) complete(wait->GetObject(), wait->Error());
  });
}

void AssetManager::LoadObject(const AssetID& assetId, const engine::TypeInfo& assetType, ObjectCallback complete) {
  LoadObject(assetId.BundleName(), assetId.AssetName(), assetType, std::move(complete));
}

std::shared_ptr<WaitLoadLevel> AssetManager::LoadLevel(const std::string& assetBundleName, const std::string& sceneName,
                                                       engine::LoadSceneMode loadMode, bool syncLoad) {
  State& state = S();
  if (!state.manager.LoadItemAsync(assetBundleName)) {
    return WaitLoadBundleLevel::Failed("Load Level {0}:{1} failed.", assetBundleName, sceneName);
  }
  auto wait = std::make_shared<WaitLoadBundleLevel>(state.manager, assetBundleName, sceneName, loadMode, syncLoad);
  state.activeWaits.push_back(wait);
  // Only a level whose bundle load was started takes a place in the queue; the failed wait
  // returned above never does. Enqueue gets a plain reference, and the shared pointer stored in
  // levelWaits keeps the object alive until polling ends.
  WaitLoadLevel::Enqueue(*wait);
  state.levelWaits.push_back(wait);
  return wait;
}

std::shared_ptr<WaitLoadLevel> AssetManager::LoadLevel(const AssetID& assetId, engine::LoadSceneMode loadMode,
                                                       bool syncLoad) {
  return LoadLevel(assetId.BundleName(), assetId.AssetName(), loadMode, syncLoad);
}

void AssetManager::LoadLevel(const std::string& assetBundleName, const std::string& sceneName,
                             engine::LoadSceneMode loadMode, bool syncLoad, ErrorCallback complete) {
  std::shared_ptr<WaitLoadLevel> wait = LoadLevel(assetBundleName, sceneName, loadMode, syncLoad);
  Record(wait, nullptr, [wait, complete = std::move(complete)] {
    if (complete) complete(wait->Error());
  });
}

void AssetManager::LoadLevel(const AssetID& assetId, engine::LoadSceneMode loadMode, bool syncLoad,
                             ErrorCallback complete) {
  LoadLevel(assetId.BundleName(), assetId.AssetName(), loadMode, syncLoad, std::move(complete));
}

std::shared_ptr<engine::Yieldable> AssetManager::Dispose() {
  State& state = S();
  // Cleared before the waits are aborted, so that ending them does not set off the callbacks
  // recorded for them.
  state.actions.Clear();
  state.loader.Dispose();
  state.manager.SetManifest(nullptr);
  WaitLoadLevel::ClearQueues();
  // Abort must not add to or remove from activeWaits, because this loop is walking the list.
  // Entries in levelWaits are left to PollLevelWaits, which drops them on a later Tick once they
  // have finished.
  for (const auto& wait : state.activeWaits) wait->Abort(kDisposedError);
  state.activeWaits.clear();
  return std::make_shared<WaitUnloadAllBundles>(state.manager);
}

// The order follows the flow of data: downloads first, then the bundles built on them, then the
// waits that look at those bundles, then the callbacks. A wait that finishes in this frame can so
// have its callback run in the same Tick. Each step is guarded separately, so a failing loader
// still lets callbacks through.
void AssetManager::Tick() {
  State& state = S();
  Guarded([&] { state.loader.Update(); });
  Guarded([&] { state.manager.Update(); });
  Guarded(StepActiveWaits);
  Guarded(PollLevelWaits);
  Guarded([&] { state.actions.Update(); });
}

// The reference stays valid for the rest of the process, since the State that holds the manager is
// not destroyed.
AssetBundleManager& AssetManager::BundleManager() { return S().manager; }

}  // namespace Halcyra
