/*
 * Orders scene loads through two static queues, one for single and one for additive loads. A wait
 * must be enqueued before it is stepped, since onUpdate fails a wait that it does not find in its
 * queue. UpdateLoading runs until the bundle is ready and the turn has come; Poll then watches the
 * load, and its end takes the wait off the queue so that the next may start.
 */
#include "assets/wait_load_level.h"

#include <algorithm>
#include <filesystem>

#include "assets/asset_bundle_manager.h"

namespace Halcyra {
namespace {

constexpr const char* kSingleLevelChanged = "Single level changed \"{0}\" in \"{1}\"";
constexpr const char* kNotInQueue = "Level wait not in queue \"{0}\" in \"{1}\"";

bool Contains(const std::list<WaitLoadLevel*>& list, const WaitLoadLevel* wait) {
  return std::find(list.begin(), list.end(), wait) != list.end();
}

}  // namespace

std::list<WaitLoadLevel*> WaitLoadLevel::singleLoads_;
std::list<WaitLoadLevel*> WaitLoadLevel::additiveLoads_;

// Keeps the bare file name: "Scenes/Town.unity" becomes "Town", which is then used to load, to
// unload and in messages.
WaitLoadLevel::WaitLoadLevel(std::string assetbundleName, const std::string& sceneName, engine::LoadSceneMode loadMode)
    : levelName_(std::filesystem::path(sceneName).stem().string()),
      assetbundleName_(std::move(assetbundleName)),
      loadMode_(loadMode) {}

// The queues hold raw pointers, so a wait destroyed early must leave them or they would dangle.
WaitLoadLevel::~WaitLoadLevel() { Dequeue(); }

void WaitLoadLevel::Enqueue(WaitLoadLevel& wait) {
  if (wait.loadMode_ == engine::LoadSceneMode::Additive) {
    additiveLoads_.push_back(&wait);
    return;
  }
  // The cancelled waits are not told here; they find out in onUpdate or onKeepWaitingIsDone, when
  // they are no longer queued.
  additiveLoads_.clear();
  singleLoads_.push_back(&wait);
}

void WaitLoadLevel::ClearQueues() {
  singleLoads_.clear();
  additiveLoads_.clear();
}

bool WaitLoadLevel::IsQueued() const {
  return Contains(loadMode_ == engine::LoadSceneMode::Additive ? additiveLoads_ : singleLoads_, this);
}

void WaitLoadLevel::Dequeue() {
  singleLoads_.remove(this);
  additiveLoads_.remove(this);
}

// With singles A and B queued and then additive C, A gets 2 while B and C get 1; C may go once
// both singles have left the queue.
int WaitLoadLevel::onUpdate() {
  if (loadMode_ == engine::LoadSceneMode::Additive) {
    if (IsQueued()) return singleLoads_.empty() ? 2 : 1;
    error_ = base::Format(kSingleLevelChanged, levelName_, assetbundleName_);
    return 0;
  }
  if (IsQueued()) return singleLoads_.front() == this ? 2 : 1;
  error_ = base::Format(kNotInQueue, levelName_, assetbundleName_);
  return 0;
}

void WaitLoadLevel::onKeepWaitingIsDone() {
  if (loadMode_ == engine::LoadSceneMode::Single) {
    singleLoads_.remove(this);
    return;
  }
  if (IsQueued()) {
    additiveLoads_.remove(this);
    return;
  }
  // The additive wait lost its place while its scene was loading, for example to a new single
  // load, so the scene is unloaded again and the wait ends with an error.
  engine::SceneManager::Instance().UnloadSceneAsync(levelName_);
  error_ = base::Format(kSingleLevelChanged, levelName_, assetbundleName_);
}

WaitLoadBundleLevel::WaitLoadBundleLevel(AssetBundleManager& manager, std::string assetbundleName,
                                         const std::string& sceneName, engine::LoadSceneMode loadMode, bool syncLoad)
    : WaitLoadLevel(std::move(assetbundleName), sceneName, loadMode), manager_(&manager), syncLoad_(syncLoad) {}

WaitLoadBundleLevel::WaitLoadBundleLevel(std::string error)
    : WaitLoadLevel(std::string(), std::string(), engine::LoadSceneMode::Single) {
  error_ = std::move(error);
}

bool WaitLoadBundleLevel::UpdateLoading() {
  if (manager_ == nullptr || error_) return false;
  std::shared_ptr<AssetBundleItem> item = manager_->GetReadyItem(assetbundleName_);
  if (!item) return true;
  if (item->Error()) {
    error_ = item->Error();
  } else {
    int turn = onUpdate();
    if (turn == 1) return true;
    if (turn == 2 && StartSceneLoad()) return false;
  }
  // Reached only when no load was started, so Poll will not get to the release that follows a
  // finished load.
  ReleaseBundle();
  return false;
}

// A scene that the scene manager cannot load ends the wait with an error, not as a success.
bool WaitLoadBundleLevel::StartSceneLoad() {
  engine::SceneManager& scenes = engine::SceneManager::Instance();
  if (syncLoad_) {
    if (scenes.LoadScene(levelName_, loadMode_)) {
      syncState_ = 1;
      return true;
    }
  } else if ((sceneLoad_ = scenes.LoadSceneAsync(levelName_, loadMode_))) {
    return true;
  }
  error_ = base::Format("Load scene \"{0}\" of \"{1}\" failed.", levelName_, assetbundleName_);
  return false;
}

bool WaitLoadBundleLevel::Poll() {
  if (error_.value_or("").empty()) {
    if (syncLoad_) {
      if (syncState_ == 0) return true;
      // A synchronous load finishes one poll late: the first poll moves the state from 1 to 2 and
      // still waits, the second completes.
      if (syncState_ == 1) {
        syncState_ = 2;
        return true;
      }
    } else if (!sceneLoad_ || !sceneLoad_->isDone()) {
      return true;
    }
    onKeepWaitingIsDone();
    ReleaseBundle();
    return false;
  }
  // A failed single wait left at the front would hold back all the loads behind it.
  Dequeue();
  return false;
}

void WaitLoadBundleLevel::ReleaseBundle() {
  if (manager_ != nullptr) manager_->ReleaseBundle(assetbundleName_);
}

}  // namespace Halcyra
