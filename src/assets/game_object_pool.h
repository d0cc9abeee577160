#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "assets/asset_id.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "foundation/mono_singleton.h"
#include "foundation/repeated_timer.h"
#include "foundation/timer.h"

namespace Vesk {

// The client's pools of scene-object instances, one per template: a template asset named by an
// AssetID and loaded through the resource manager, or a scene object registered as the template.
// Idle instances wait deactivated under this component's object and are reused before a new copy is
// made; each pool's strategy limits and trims them and keeps an unreferenced pool for a while.
// Main thread only; callbacks may call the pool again.
class GameObjectPool : public MonoSingleton<GameObjectPool> {
  ENGINE_OBJECT(GameObjectPool, Vesk::MonoSingleton<GameObjectPool>)

 public:
  // How many idle instances a pool keeps, how fast it trims the surplus and how long it survives
  // unreferenced; fixed once made.
  class PoolStrategy {
   public:
    PoolStrategy() = default;
    PoolStrategy(int32_t cacheReleaseTime, int32_t cacheMinCount, int32_t poolReleaseTime)
        : cacheReleaseTime_(cacheReleaseTime),
          cacheMinCount_(cacheMinCount),
          poolReleaseTime_(poolReleaseTime) {}

    // Seconds between two trims.
    int32_t CacheReleaseTime() const { return cacheReleaseTime_; }
    // Idle instances that trimming leaves; without a trim timer also the most kept. Negative: no limit.
    int32_t CacheMinCount() const { return cacheMinCount_; }
    // Seconds an unreferenced pool survives: 0 none, negative for ever.
    int32_t PoolReleaseTime() const { return poolReleaseTime_; }

    static const engine::RecordInfo& StaticRecord();

   private:
    int32_t cacheReleaseTime_ = 0;
    int32_t cacheMinCount_ = 0;
    int32_t poolReleaseTime_ = 0;
  };

  // Receives the template's load error; none on success.
  using CreateCallback = std::function<void(const std::optional<std::string>& error)>;
  // Receives the instance taken, or none.
  using GetObjCallback = std::function<void(engine::GameObject* obj)>;

  class Pool;
  // Every instance a pool made, by instance id, until the pool or the sweep drops it.
  struct LookUpEntry {
    engine::Ref<engine::GameObject> instance;
    std::weak_ptr<Pool> pool;
  };
  using LookUp = std::unordered_map<int, LookUpEntry>;

  // The pool of one template.
  class Pool : public std::enable_shared_from_this<Pool> {
   public:
    Pool(std::optional<Halcyra::AssetID> assetId, std::shared_ptr<LookUp> lookUp, GameObjectPool* owner);
    ~Pool();
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // The template's identifier; none for a pool keyed by a template object.
    const std::optional<Halcyra::AssetID>& AssetID() const { return assetId; }
    const std::optional<PoolStrategy>& Strategy() const { return strategy; }
    // Stores the strategy and restarts the trim timer as it says.
    void set_Strategy(const PoolStrategy& value);
    int32_t RefCount() const { return refCount; }
    // Stores the count; at 0 or below the pool is destroyed now, later, or never, as its strategy says.
    void set_RefCount(int32_t value);

    // The template while it is present and not destroyed.
    engine::GameObject* Template() const;
    const std::optional<std::string>& Error() const { return error; }
    // Still waiting for its template load.
    bool Loading() const { return !loadEnded; }
    // Idle instances on the stack (destroyed ones included until they are skipped).
    size_t IdleCount() const { return caches.size(); }
    bool IsIdle(const engine::GameObject* obj) const;
    bool Destroyed() const { return destroyed; }

    // The top idle instance, else a new copy of the template, else none.
    engine::GameObject* pop();
    // Keeps an instance given back, or destroys it when the pool is full.
    void push(engine::GameObject* obj);
    // Drops the timers, the instances, the template and the pool's entry in its owner.
    void Destroy();
    // The owner is going: drops everything but leaves the owner's maps alone.
    void OnParentDestroy();

   private:
    friend class GameObjectPool;

    void OnTemplateLoaded(const std::shared_ptr<engine::Object>& obj);
    void SetTemplateObject(engine::GameObject* obj);
    void TrimStep();
    // Pops destroyed instances off the top of the stack.
    void SkipDeadTop();
    void DropDeadIdle();
    void ForgetInstance(const engine::GameObject* obj);
    void DisposeTimers();
    void DestroyIdleInstances();
    // Lets go of the template, the count, the shared lookup, the owner and the strategy.
    void DropReferences();

    std::optional<Halcyra::AssetID> assetId;
    int32_t refCount = 0;
    std::shared_ptr<engine::Object> clone;
    engine::GameObject* cloneObject = nullptr;  // clone as a game object, checked through clone's liveness
    int templateKey = 0;                        // instance id of a registered template object
    std::optional<std::string> error;
    std::vector<engine::Ref<engine::GameObject>> caches;
    std::unordered_set<int> idleIds;
    std::shared_ptr<LookUp> lookUp;
    std::optional<Halcyra::Timer> poolReleaseTimer;
    std::shared_ptr<Halcyra::RepeatedTimer> cacheReleaseTimer;
    GameObjectPool* poolCollect;
    std::optional<PoolStrategy> strategy;
    bool loadEnded = false;
    bool destroyed = false;
  };

  // A registration waiting for the template load.
  class PoolWaitCreate {
   public:
    PoolWaitCreate(std::shared_ptr<Pool> pool, CreateCallback callBack)
        : pool(std::move(pool)), callBack(std::move(callBack)) {}
    // True while the template is loading; otherwise completes once and answers false.
    bool Update();

   private:
    std::shared_ptr<Pool> pool;
    CreateCallback callBack;
    bool completed = false;
  };

  // An asynchronous take waiting for the template load; it holds one reference of its pool.
  class PoolWaitGetObj {
   public:
    PoolWaitGetObj(std::shared_ptr<Pool> pool, GetObjCallback callBack)
        : pool(std::move(pool)), callBack(std::move(callBack)) {}
    bool Update();

   private:
    std::shared_ptr<Pool> pool;
    GetObjCallback callBack;
    bool completed = false;
  };

  // One reference more on the pool of path, made and loaded (free lane when freeLoad) when needed.
  // callBack gets the load error (none on success) once the template is ready or has failed.
  void RegisterPool(const Halcyra::AssetID& path, bool freeLoad, CreateCallback callBack);
  // One reference more on the object's pool; a new pool takes the object as its template.
  void RegisterPool(engine::GameObject* obj);
  void UnregisterPool(const Halcyra::AssetID& path);
  void UnregisterPool(engine::GameObject* obj);
  void SetPoolStrategy(const Halcyra::AssetID& path, const PoolStrategy& strategy);
  void SetPoolStrategy(engine::GameObject* obj, const PoolStrategy& strategy);
  // An instance now, under parent or the resident object manager; none without a ready pool.
  engine::GameObject* Get(const Halcyra::AssetID& path, engine::Transform* parent);
  engine::GameObject* Get(engine::GameObject* obj, engine::Transform* parent);
  // A one-shot take that makes and loads the pool when needed; throws std::invalid_argument without
  // a callBack.
  void Get(const Halcyra::AssetID& path, GetObjCallback callBack, bool freeLoad);
  // Gives an instance back; one no pool knows is destroyed.
  void Release(engine::GameObject* obj);
  // Registers the m_AlwaysInPool templates, once.
  void LoadResident();
  engine::Transform* poolParent() const { return cacheTransform.get(); }

  std::shared_ptr<Pool> getPool(const Halcyra::AssetID& path) const;
  // The pool with obj as its template, else the pool that made obj.
  std::shared_ptr<Pool> getPool(const engine::GameObject* obj) const;
  std::shared_ptr<Pool> getPoolInLoockUp(const engine::GameObject* obj) const;
  size_t LookUpCount() const { return m_LookUp ? m_LookUp->size() : 0; }

  std::vector<Halcyra::AssetID> m_AlwaysInPool;
  PoolStrategy defaultPoolStrategy;
  float m_TrashRecycleInterval = 10;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<Pool> createPool(const Halcyra::AssetID& path, bool freeLoad);
  void destroyAssetIdPool(const Halcyra::AssetID& path) { m_Data.erase(path); }
  void destroyGameObjectPool(int templateKey) { m_GameObjectPool.erase(templateKey); }
  void trashRecycle();
  // Parents a taken instance and activates it.
  void HandOut(engine::GameObject* obj, engine::Transform* parent);
  template <class Waiter>
  void PollWaiters(std::vector<std::shared_ptr<Waiter>>& waiters);

  std::unordered_map<Halcyra::AssetID, std::shared_ptr<Pool>> m_Data;
  std::unordered_map<int, std::shared_ptr<Pool>> m_GameObjectPool;  // by template instance id
  std::shared_ptr<LookUp> m_LookUp = std::make_shared<LookUp>();
  std::vector<std::shared_ptr<PoolWaitGetObj>> waitGetObj;
  std::vector<std::shared_ptr<PoolWaitCreate>> waitCreatePool;
  bool residentLoaded = false;
  bool tornDown = false;
  engine::Ref<engine::Transform> cacheTransform;
  std::vector<int> trashRecycleRemoveKeys;
  std::shared_ptr<Halcyra::RepeatedTimer> repeatTimer;
};

}  // namespace Vesk
