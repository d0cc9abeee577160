/*
 * Spawns copies of prefabs and takes them back for reuse. Each prefab or asset id has its own
 * cache holding the prefab and its idle copies, while the pool records which copies are out and
 * which cache they belong to. Spawning by id starts a load and returns a wait that creates the
 * copy once the prefab has arrived; spawning from a prefab gives the copy at once. Free returns a
 * copy to its cache, and a repeating timer destroys copies idle for too long and forgets objects
 * that are gone.
 */
#include "assets/framework_game_object_pool.h"

#include <utility>

#include "assets/framework_pool_strategy.h"
#include "assets/prefab_pool.h"
#include "engine/core/coroutine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/scene/instantiate.h"
#include "foundation/class_name.h"
#include "foundation/log_system.h"
#include "foundation/logger.h"
#include "foundation/repeated_timer.h"
#include "foundation/scheduler.h"

ENGINE_DEFINE_TYPE(Halcyra::GameObjectPool, "Halcyra.GameObjectPool")

namespace Halcyra {

namespace {

// The id is taken by value because the coroutine outlives the call that started it. The cache is
// held weakly, so a load that ends after its cache is gone does nothing.
engine::Coroutine LoadCachePrefab(AssetID id, std::weak_ptr<GameObjectCache> cache,
                                  std::function<void(GameObjectCache&, const WaitLoadPrefab&)> done) {
  std::shared_ptr<WaitLoadPrefab> wait = PrefabPool::Instance().Load(id);
  co_yield wait;
  if (auto live = cache.lock()) done(*live, *wait);
}

}  // namespace

void GameObjectCache::SetPrefab(engine::GameObject* prefab) {
  prefab_ = prefab;
  // Looked up once here and kept, since PutBack needs the prefab's limit for every returned copy.
  poolStrategy_ = prefab ? prefab->GetComponent<PoolStrategy>() : nullptr;
}

void GameObjectCache::LoadPrefab(const AssetID& id) {
  Scheduler::RunCoroutine(
      LoadCachePrefab(id, weak_from_this(), [](GameObjectCache& cache, const WaitLoadPrefab& wait) {
        if (wait.Error())
          cache.error_ = wait.Error();
        else
          cache.SetPrefab(wait.LoadedObject().get());
      }));
}

engine::GameObject* GameObjectCache::Instantiate() {
  // Takes the most recently freed copy first. Idle copies may have been destroyed elsewhere, for
  // instance along with their parent, so empty references are skipped until a live one turns up.
  while (!idle_.empty()) {
    engine::GameObject* copy = idle_.back().get();
    idle_.pop_back();
    if (!copy) continue;
    copy->SetActive(true);
    // Detaches the copy from the pool object, under which Free had placed it.
    copy->transform()->SetParent(nullptr, true);
    return copy;
  }
  return engine::Instantiate(prefab_.get());
}

bool GameObjectCache::PutBack(engine::GameObject* copy) {
  // Dead copies must go first, or they would count towards the limit and a live copy would be
  // destroyed needlessly.
  DropDeadCopies();
  const PoolStrategy* strategy = poolStrategy_.get();
  // The limit comes from the prefab's strategy; without one, the number of idle copies is
  // unlimited. With a limit of 2 and two live copies idle, a third is destroyed and false tells
  // the pool not to list it as idle.
  if (strategy && CachedCount() >= strategy->instancePoolCount) {
    engine::Object::Destroy(copy);
    return false;
  }
  // The time is stamped on the copy's own component, which is where SweepCache reads it.
  if (auto* own = copy->GetComponent<PoolStrategy>())
    own->set_LastFreeTime(engine::Time::realtimeSinceStartup());
  idle_.emplace_back(copy);
  return true;
}

void GameObjectCache::SweepCache() {
  const float now = engine::Time::realtimeSinceStartup();
  for (auto it = idle_.begin(); it != idle_.end();) {
    engine::GameObject* copy = it->get();
    const PoolStrategy* own = copy ? copy->GetComponent<PoolStrategy>() : nullptr;
    // A copy freed at 100 s with a release time of 30 s is still kept at 130 s and goes at the
    // first sweep after that. A copy without the component never expires.
    if (copy && !(own && now - own->LastFreeTime() > own->instanceReleaseAfterFree)) {
      ++it;
      continue;
    }
    if (copy) engine::Object::Destroy(copy);
    it = idle_.erase(it);
  }
}

void GameObjectCache::DropDeadCopies() {
  idle_.remove_if([](const engine::Ref<engine::GameObject>& copy) { return !copy; });
}

WaitSpawnGameObject::WaitSpawnGameObject(std::shared_ptr<GameObjectCache> cache, GameObjectPool& pool)
    : cache_(std::move(cache)), pool_(&pool) {}

// Polled until it returns false, and the poll that finds the prefab also creates the copy. The
// order of the tests matters: a load error or a destroyed pool ends the wait, since in either case
// a prefab might never arrive.
bool WaitSpawnGameObject::keepWaiting() {
  // Later polls stop here, so one wait never spawns a second copy.
  if (finished_) return false;
  if (cache_->Error()) {
    error_ = cache_->Error();
  } else if (!pool_) {
    error_ = "GameObjectPool was destroyed.";
  } else if (!cache_->HasPrefab()) {
    return true;
  } else {
    instance_ = cache_->Instantiate();
    // Recorded at once, so that Free recognises the copy and knows which cache it goes back to.
    pool_->Record(instance_.get(), cache_);
  }
  finished_ = true;
  return false;
}

void GameObjectPool::Awake() {
  sweepTimer_ = RepeatedTimer::Repeat(kSweepInterval, [this] { Sweep(); });
}

void GameObjectPool::OnDestroy() {
  // The timer's callback captures this pool, so it has to stop before the pool goes away.
  if (sweepTimer_) sweepTimer_->Dispose();
  ZorinSingleton::OnDestroy();
}

Logger& GameObjectPool::Log() const { return LogSystem::GetLogger("GameObjectPool"); }

void GameObjectPool::ReportMissingComponent(const engine::TypeInfo& type) const {
  Log().LogError("Can not load prefab with componet: {0}", BareClassName(type));
}

std::shared_ptr<WaitSpawnGameObject> GameObjectPool::Spawn(const AssetID& id) {
  // The entry is created before the load ends, so a second Spawn of the same id shares the cache
  // and the load already under way. Each call still gets a wait, and thus a copy, of its own.
  std::shared_ptr<GameObjectCache>& cache = assetCaches_[id];
  if (!cache) {
    cache = std::make_shared<GameObjectCache>();
    cache->LoadPrefab(id);
  }
  return std::make_shared<WaitSpawnGameObject>(cache, *this);
}

engine::GameObject* GameObjectPool::Spawn(engine::GameObject* prefab) {
  if (!prefab) return nullptr;
  std::shared_ptr<GameObjectCache>& cache = objectCaches_[prefab];
  if (!cache) {
    cache = std::make_shared<GameObjectCache>();
    cache->SetPrefab(prefab);
  }
  engine::GameObject* copy = cache->Instantiate();
  Record(copy, cache);
  return copy;
}

void GameObjectPool::Record(engine::GameObject* copy, std::shared_ptr<GameObjectCache> cache) {
  if (!copy) return;
  // A reused copy leaves the idle index here; otherwise it would be listed as both idle and
  // spawned.
  idle_.erase(copy);
  spawned_[copy] = Spawned{engine::Ref<engine::GameObject>(copy), std::move(cache)};
}

bool GameObjectPool::IsSpawned(const engine::GameObject* copy) const {
  auto found = spawned_.find(copy);
  // The key is a bare address, so the stored reference must still yield that same object; an entry
  // whose copy was destroyed does not match.
  return found != spawned_.end() && found->second.copy.get() == copy;
}

void GameObjectPool::Free(engine::GameObject* copy) {
  if (IsSpawned(copy)) {
    auto found = spawned_.find(copy);
    // Moved out before the erase, which destroys the entry that holds it.
    std::shared_ptr<GameObjectCache> cache = std::move(found->second.cache);
    spawned_.erase(found);
    copy->SetActive(false);
    copy->transform()->SetParent(gameObject()->transform(), true);
    // Listed as idle only if the cache kept it; a copy over the limit has just been destroyed.
    if (cache->PutBack(copy)) idle_[copy] = engine::Ref<engine::GameObject>(copy);
    return;
  }
  // The pool's idle index serves to tell a copy freed twice, which is left alone because its cache
  // may hand it out again, from a foreign object, which is destroyed below.
  auto idle = idle_.find(copy);
  if (idle != idle_.end() && idle->second.get() == copy) {
    Log().LogWarning("Try to free an instance already freed to this pool.");
    return;
  }
  Log().LogWarning("Try to free an instance not allocated by this pool.");
  if (copy) engine::Object::Destroy(copy);
}

void GameObjectPool::Sweep() {
  for (const auto& [id, cache] : assetCaches_) cache->SweepCache();
  for (const auto& [prefab, cache] : objectCaches_) cache->SweepCache();
  // The caches are swept first; then the pool drops entries whose object no longer exists,
  // including copies destroyed elsewhere without a Free.
  std::erase_if(idle_, [](const auto& entry) { return !entry.second; });
  std::erase_if(spawned_, [](const auto& entry) { return !entry.second.copy; });
}

}  // namespace Halcyra
