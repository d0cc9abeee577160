#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "assets/asset_id.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/yieldable.h"
#include "foundation/zorin_singleton.h"

namespace Halcyra {

class Logger;
class PoolStrategy;
class RepeatedTimer;

// The idle copies of one template, oldest first. With a pool strategy on the template the idle list
// is bounded by its instancePoolCount and idle copies with a strategy of their own are swept after its
// instanceReleaseAfterFree; without one the list has no bound and nothing is swept. Copies destroyed
// elsewhere while idle are skipped.
class GameObjectCache : public std::enable_shared_from_this<GameObjectCache> {
 public:
  bool HasPrefab() const { return static_cast<bool>(prefab_); }
  int CachedCount() const { return static_cast<int>(idle_.size()); }
  void SetPrefab(engine::GameObject* prefab);
  PoolStrategy* GetPoolStrategy() const { return poolStrategy_.get(); }
  // Takes the template through the prefab pool (one reference, kept) on a scheduler routine.
  void LoadPrefab(const AssetID& id);
  // The template load's error, once it failed.
  const std::optional<std::string>& Error() const { return error_; }

  // The idle copy put back last (activated, moved to the scene root), else a new clone of the template.
  engine::GameObject* Instantiate();
  // Keeps the copy idle (true), or destroys it when the bound is reached.
  bool PutBack(engine::GameObject* copy);
  void SweepCache();

 private:
  void DropDeadCopies();

  engine::Ref<engine::GameObject> prefab_;
  engine::Ref<PoolStrategy> poolStrategy_;
  std::list<engine::Ref<engine::GameObject>> idle_;
  std::optional<std::string> error_;
};

class GameObjectPool;

// Finishes with a copy once its cache has a template (Instance), or with the template's load error.
class WaitSpawnGameObject : public engine::Yieldable {
 public:
  WaitSpawnGameObject(std::shared_ptr<GameObjectCache> cache, GameObjectPool& pool);
  bool keepWaiting() override;
  engine::GameObject* Instance() const { return instance_.get(); }
  const std::optional<std::string>& Error() const { return error_; }

 private:
  std::shared_ptr<GameObjectCache> cache_;
  engine::Ref<GameObjectPool> pool_;
  engine::Ref<engine::GameObject> instance_;
  std::optional<std::string> error_;
  bool finished_ = false;
};

// Spawns copies of templates and takes them back idle under its own object, so that spawning reuses
// them; trims idle copies every 10 s. Main thread only.
class GameObjectPool : public ZorinSingleton<GameObjectPool> {
  ENGINE_OBJECT(GameObjectPool, Halcyra::ZorinSingleton<GameObjectPool>)

 public:
  static constexpr float kSweepInterval = 10;
  using Caches = std::unordered_map<AssetID, std::shared_ptr<GameObjectCache>>;
  using ObjectCacheMap = std::map<const engine::GameObject*, std::shared_ptr<GameObjectCache>>;

  std::shared_ptr<WaitSpawnGameObject> Spawn(const AssetID& id);
  engine::GameObject* Spawn(engine::GameObject* prefab);
  // The T on a new copy of the component's object; null, with an error logged, when the copy has none.
  template <class T>
  T* Spawn(T* component);
  // Takes a copy this pool spawned back; destroys anything else with a warning. A copy already idle
  // is left alone, with a warning.
  void Free(engine::GameObject* copy);

  const Caches& AssetCahces() const { return assetCaches_; }
  const ObjectCacheMap& ObjectCaches() const { return objectCaches_; }
  bool IsSpawned(const engine::GameObject* copy) const;
  void Sweep();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class WaitSpawnGameObject;
  void Record(engine::GameObject* copy, std::shared_ptr<GameObjectCache> cache);
  Logger& Log() const;
  void ReportMissingComponent(const engine::TypeInfo& type) const;

  struct Spawned {
    engine::Ref<engine::GameObject> copy;
    std::shared_ptr<GameObjectCache> cache;
  };

  Caches assetCaches_;
  ObjectCacheMap objectCaches_;
  std::unordered_map<const engine::GameObject*, Spawned> spawned_;
  std::unordered_map<const engine::GameObject*, engine::Ref<engine::GameObject>> idle_;
  std::shared_ptr<RepeatedTimer> sweepTimer_;
};

template <class T>
T* GameObjectPool::Spawn(T* component) {
  engine::GameObject* copy = component ? Spawn(component->gameObject()) : nullptr;
  T* result = copy ? copy->template GetComponent<T>() : nullptr;
  if (!result) ReportMissingComponent(T::StaticType());
  return result;
}

}  // namespace Halcyra
