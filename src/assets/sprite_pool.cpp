/*
 * Loads each sprite once per asset id and counts its users. The first Load stores an entry and
 * starts its coroutine, and all waits on that id watch the same entry. Free lowers the count
 * without removing anything.
 */
#include "assets/sprite_pool.h"

#include <utility>

#include "assets/asset_manager.h"
#include "assets/wait_load_asset.h"
#include "engine/assets/sprite.h"
#include "engine/core/coroutine.h"
#include "foundation/scheduler.h"

namespace Halcyra {

namespace {

engine::Coroutine LoadEntry(AssetID id, std::shared_ptr<SpritePoolEntry> entry) {
  std::shared_ptr<WaitLoadObject> wait = AssetManager::LoadObject(id, engine::Sprite::StaticType());
  co_yield wait;
  // The sprite decides the outcome: an error is recorded only when there is none. The load's own
  // error text is preferred, and the text here covers a load that ended without error but gave
  // another kind of object.
  entry->sprite = wait->GetObject<engine::Sprite>();
  if (!entry->sprite)
    entry->error = wait->Error().value_or("Load sprite " + id.ToString() + " failed: not a sprite.");
}

engine::Coroutine CompleteWhenLoaded(std::shared_ptr<WaitLoadSprite> wait, SpritePool::Complete complete) {
  co_yield wait;
  if (complete) complete(wait->LoadedObject());
}

}  // namespace

std::shared_ptr<WaitLoadSprite> SpritePool::Load(const AssetID& id) {
  std::shared_ptr<SpritePoolEntry>& entry = entries_[id];
  if (!entry) {
    entry = std::make_shared<SpritePoolEntry>();
    Scheduler::RunCoroutine(LoadEntry(id, entry));
  }
  ++entry->refCount;
  return std::make_shared<WaitLoadSprite>(entry);
}

void SpritePool::Load(const AssetID& id, Complete complete) {
  Scheduler::RunCoroutine(CompleteWhenLoaded(Load(id), std::move(complete)));
}

void SpritePool::Free(const AssetID& id) {
  auto found = entries_.find(id);
  if (found != entries_.end()) found->second->Release();
}

std::shared_ptr<const SpritePoolEntry> SpritePool::Find(const AssetID& id) const {
  auto found = entries_.find(id);
  return found == entries_.end() ? nullptr : found->second;
}

}  // namespace Halcyra
