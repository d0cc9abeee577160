/*
 * Loads each scriptable asset once per asset id and counts its users. The first Load stores a
 * cache and starts the coroutine that fills it; later calls get a new wait on the same cache. Free
 * lowers the count and leaves the cache in the map.
 */
#include "assets/scriptable_pool.h"

#include <utility>

#include "assets/asset_manager.h"
#include "assets/wait_load_asset.h"
#include "engine/assets/scriptable_object.h"
#include "engine/core/coroutine.h"
#include "foundation/scheduler.h"

namespace Halcyra {

namespace {

engine::Coroutine LoadCache(AssetID id, std::shared_ptr<ScriptableCache> cache) {
  std::shared_ptr<WaitLoadObject> wait = AssetManager::LoadObject(id, engine::ScriptableObject::StaticType());
  co_yield wait;
  // A missing error and an empty one are treated alike, because the cache itself marks a failure
  // by a non-empty text.
  const std::string error = wait->Error().value_or("");
  if (!error.empty()) {
    cache->SetError(error);
    co_return;
  }
  cache->SetLoaded(wait->GetObject<engine::ScriptableObject>());
  // Its waits would never end otherwise.
  if (!cache->GetObject())
    cache->SetError("Load scriptable " + id.ToString() + " failed: not a scriptable object.");
}

engine::Coroutine CompleteWhenLoaded(std::shared_ptr<WaitLoadScriptable> wait,
                                     ScriptablePool::Complete complete) {
  co_yield wait;
  // The callback is not given the error text; a caller that needs it must use the waiting form of
  // Load.
  if (complete) complete(wait->LoadedObject());
}

}  // namespace

std::shared_ptr<WaitLoadScriptable> ScriptablePool::Load(const AssetID& id) {
  std::shared_ptr<ScriptableCache>& cache = caches_[id];
  if (!cache) {
    cache = std::make_shared<ScriptableCache>();
    Scheduler::RunCoroutine(LoadCache(id, cache));
  }
  cache->Retain();
  return std::make_shared<WaitLoadScriptable>(cache);
}

void ScriptablePool::Load(const AssetID& id, Complete complete) {
  Scheduler::RunCoroutine(CompleteWhenLoaded(Load(id), std::move(complete)));
}

void ScriptablePool::Free(const AssetID& id) {
  auto found = caches_.find(id);
  if (found != caches_.end()) found->second->Release();
}

std::shared_ptr<const ScriptableCache> ScriptablePool::Find(const AssetID& id) const {
  auto found = caches_.find(id);
  return found == caches_.end() ? nullptr : found->second;
}

}  // namespace Halcyra
