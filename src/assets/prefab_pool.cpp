/*
 * Loads each template once per asset id and shares it by reference count. Load puts the entry in
 * the map before its coroutine runs, so later calls join the same load, and the waits poll the
 * entry until it has a prefab or an error. Free only stamps the time; the timed Sweep does the
 * removing.
 */
#include "assets/prefab_pool.h"

#include <utility>

#include "assets/asset_manager.h"
#include "assets/framework_pool_strategy.h"
#include "assets/wait_load_asset.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "foundation/log_system.h"
#include "foundation/logger.h"
#include "foundation/repeated_timer.h"
#include "foundation/scheduler.h"

namespace Halcyra {

namespace {

// The id and the entry are taken by value because the coroutine outlives the call that starts it.
engine::Coroutine LoadEntry(AssetID id, std::shared_ptr<PrefabPoolEntry> entry) {
  std::shared_ptr<WaitLoadObject> wait = AssetManager::LoadObject(id, engine::GameObject::StaticType());
  co_yield wait;
  if (wait->Error()) {
    entry->error = wait->Error();
    co_return;
  }
  entry->prefab = wait->GetObject<engine::GameObject>();
  // Its waits would never end otherwise.
  if (!entry->prefab) {
    entry->error = "Load prefab " + id.ToString() + " failed: not a game object.";
    co_return;
  }
  // Stays null when the template has no such component, which exempts the entry from the sweep.
  entry->poolStrategy = entry->prefab->GetComponent<PoolStrategy>();
}

engine::Coroutine CompleteWhenLoaded(std::shared_ptr<WaitLoadPrefab> wait, PrefabPool::Complete complete,
                                     Logger* logger) {
  co_yield wait;
  if (wait->Error()) logger->LogError(*wait->Error());
  if (complete) complete(wait->Error() ? nullptr : wait->LoadedObject());
}

}  // namespace

bool WaitLoadPrefab::keepWaiting() {
  if (entry_->error) {
    error_ = entry_->error;
    return false;
  }
  if (entry_->prefab) {
    loadedObject_ = entry_->prefab;
    return false;
  }
  return true;
}

PrefabPool::PrefabPool()
    : sweepTimer_(RepeatedTimer::Repeat(kSweepInterval, [this] { Sweep(); })),
      logger_(LogSystem::GetLogger("PrefabPool")) {}

std::shared_ptr<WaitLoadPrefab> PrefabPool::Load(const AssetID& id) {
  std::shared_ptr<PrefabPoolEntry>& entry = entries_[id];
  if (!entry) {
    entry = std::make_shared<PrefabPoolEntry>();
    Scheduler::RunCoroutine(LoadEntry(id, entry));
  }
  ++entry->refCount;
  return std::make_shared<WaitLoadPrefab>(entry);
}

void PrefabPool::Load(const AssetID& id, Complete complete) {
  Scheduler::RunCoroutine(CompleteWhenLoaded(Load(id), std::move(complete), &logger_));
}

void PrefabPool::Free(const AssetID& id) {
  auto found = entries_.find(id);
  if (found == entries_.end()) return;
  PrefabPoolEntry& entry = *found->second;
  // Only the drop to 0 starts the release clock; a later Load raises the count and so stops the
  // removal.
  if (--entry.refCount == 0) entry.lastFreeTime = engine::Time::realtimeSinceStartup();
}

std::shared_ptr<const PrefabPoolEntry> PrefabPool::Find(const AssetID& id) const {
  auto found = entries_.find(id);
  return found == entries_.end() ? nullptr : found->second;
}

void PrefabPool::Sweep() {
  const float now = engine::Time::realtimeSinceStartup();
  for (const auto& [id, entry] : entries_) {
    const PoolStrategy* strategy = entry->poolStrategy.get();
    // With a limit of 30 and a last free at 100, a sweep at 130 keeps the entry (30 > 30 is false)
    // and one at 140 removes it. While the template loads, strategy is null and the entry stays.
    if (strategy && entry->refCount == 0 && now - entry->lastFreeTime > strategy->prefabReleaseAfterFree)
      removing_.push_back(id);
  }
  // Erased in a second pass, since erasing inside the loop above would invalidate its iterator.
  for (const AssetID& id : removing_) entries_.erase(id);
  removing_.clear();
}

}  // namespace Halcyra
