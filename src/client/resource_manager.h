#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "assets/asset_id.h"
#include "engine/core/coroutine.h"
#include "foundation/mono_singleton.h"

namespace engine {
class AssetBundle;
class Object;
}  // namespace engine

namespace Halcyra {
class WaitLoadObject;
}

namespace Vesk {

// The client's gateway to the asset manager: resource paths to asset ids, object loads in two
// throttled lanes (a load that takes too long gives up its slot and is delivered late), resident
// bundles kept for the process, level loads by scene name and synchronous loads. Main thread only.
class ResourceManager : public MonoSingleton<ResourceManager> {
  ENGINE_OBJECT(ResourceManager, Vesk::MonoSingleton<ResourceManager>)

 public:
  // Receives the loaded object, or none.
  using ObjectCallback = std::function<void(const std::shared_ptr<engine::Object>& obj)>;

  // Set on the scene component.
  std::vector<std::string> residentBundleNames;
  // Most loads in flight at once per lane; 0 means no limit.
  int32_t normalLoadMaxCount = 6;
  int32_t freeLoadMaxCount = 3;
  // Seconds of real time after which a load gives up its lane slot; 0 means never.
  float loadCancelTimeOut = 60;

  // Sets the folders, registers the loader of lazily loaded asset references, loads the resident
  // bundles synchronously, then calls func when given.
  void initialize(std::function<void()> func);
  // Queues a load in the free lane (freeLoad) or the normal one; getObj is called at most once, maybe
  // inside this call.
  void LoadObject(const std::string& path, ObjectCallback getObj, bool freeLoad);
  void LoadObject(const Halcyra::AssetID& assId, ObjectCallback getObj, bool freeLoad);
  std::shared_ptr<engine::Object> LoadObjectSync(const std::string& bundleName, const std::string& assetName);
  std::shared_ptr<engine::Object> LoadObjectSync(const Halcyra::AssetID& assId);
  std::shared_ptr<engine::Object> LoadObjectSync(const std::string& path);

  // The bundle is the whole path lower-cased, the asset the file name without folders and its last
  // extension; every path given is remembered as given, for the process.
  static Halcyra::AssetID pathToAssetID(const std::string& path);
  // Loads "levels/<lower-cased scene name>" as the single scene; loadCom runs whether it loaded or not.
  static void LoadLevel(const std::string& sceneName, std::function<void()> loadCom);
  static void UnloadUnusedAssets();

  static const std::string& streamingAssetsPath();
  static const std::string& persistentDataPath();

  const std::vector<std::shared_ptr<engine::AssetBundle>>& residentBundles() const {
    return residentBundles_;
  }
  int32_t normalLoadingCount() const { return m_NormalLoadingCount; }
  int32_t freeLoadingCount() const { return m_FreeLoadingCount; }
  // Loads that timed out and still await delivery.
  std::size_t timedOutLoadCount() const { return timoutWaitLoad.size(); }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  struct WaitLoadTimeOutObject {
    std::shared_ptr<Halcyra::WaitLoadObject> request;
    ObjectCallback callBack;
  };

  engine::Coroutine QueuedLoad(Halcyra::AssetID assId, ObjectCallback getObj, bool freeLoad);
  bool LaneIsFull(bool freeLoad) const;
  static void Deliver(const std::shared_ptr<Halcyra::WaitLoadObject>& request,
                      const ObjectCallback& callBack);

  std::vector<std::shared_ptr<engine::AssetBundle>> residentBundles_;
  int32_t m_NormalLoadingCount = 0;
  int32_t m_FreeLoadingCount = 0;
  std::list<WaitLoadTimeOutObject> timoutWaitLoad;
};

}  // namespace Vesk
