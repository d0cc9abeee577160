#pragma once

#include <list>
#include <memory>
#include <string>

#include "assets/wait_load_asset.h"
#include "base/composite_format.h"
#include "engine/scene/scene_manager.h"

namespace Halcyra {

class AssetBundleManager;

// The wait of a scene load. Single loads run one after another in request order; additive loads wait
// while any single load is queued, and a single load cancels the additive loads requested before it.
class WaitLoadLevel : public WaitLoadAsset {
 public:
  ~WaitLoadLevel() override;

  const std::string& levelName() const { return levelName_; }
  const std::string& assetbundleName() const { return assetbundleName_; }
  engine::LoadSceneMode loadMode() const { return loadMode_; }

  // Queues the wait: an additive one joins the additive loads; a single one cancels them and goes to
  // the end of the single loads.
  static void Enqueue(WaitLoadLevel& wait);
  static void ClearQueues();
  static const std::list<WaitLoadLevel*>& SingleLoads() { return singleLoads_; }
  static const std::list<WaitLoadLevel*>& AdditiveLoads() { return additiveLoads_; }

  // 0: finished with Error set; 1: wait; 2: go.
  int onUpdate();
  void onKeepWaitingIsDone();

 protected:
  WaitLoadLevel(std::string assetbundleName, const std::string& sceneName, engine::LoadSceneMode loadMode);
  bool IsQueued() const;
  void Dequeue();

  std::string levelName_;
  std::string assetbundleName_;
  engine::LoadSceneMode loadMode_;

 private:
  static std::list<WaitLoadLevel*> singleLoads_;
  static std::list<WaitLoadLevel*> additiveLoads_;
};

// Loads a scene of a bundle once the manager has the bundle ready and the wait's turn has come; the
// bundle reference is given back when the scene has loaded or the load failed.
class WaitLoadBundleLevel : public WaitLoadLevel {
 public:
  WaitLoadBundleLevel(AssetBundleManager& manager, std::string assetbundleName, const std::string& sceneName,
                      engine::LoadSceneMode loadMode, bool syncLoad);
  // A single-mode wait that has failed already: no manager, never queued.
  template <typename... Args>
  static std::shared_ptr<WaitLoadBundleLevel> Failed(std::string_view format, const Args&... args) {
    return std::shared_ptr<WaitLoadBundleLevel>(new WaitLoadBundleLevel(base::Format(format, args...)));
  }

  bool UpdateLoading() override;

 protected:
  bool Poll() override;

 private:
  explicit WaitLoadBundleLevel(std::string error);
  bool StartSceneLoad();
  void ReleaseBundle();

  AssetBundleManager* manager_ = nullptr;
  bool syncLoad_ = false;
  std::shared_ptr<engine::SceneOperation> sceneLoad_;
  int syncState_ = 0;  // 0 not started, 1 synchronous load requested, 2 one poll since
};

}  // namespace Halcyra
