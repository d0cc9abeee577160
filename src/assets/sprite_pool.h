#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "assets/asset_id.h"
#include "engine/core/yieldable.h"
#include "foundation/singleton.h"

namespace engine {
class Sprite;
}

namespace Halcyra {

// One sprite shared by every user of its asset id. A load that gives no sprite leaves the error, so its
// waits end.
struct SpritePoolEntry {
  std::shared_ptr<engine::Sprite> sprite;
  int32_t refCount = 0;
  std::optional<std::string> error;

  int32_t Release() { return --refCount; }
};

// Finishes when its entry has its sprite (LoadedObject) or failed (Error).
class WaitLoadSprite : public engine::Yieldable {
 public:
  explicit WaitLoadSprite(std::shared_ptr<SpritePoolEntry> entry) : entry_(std::move(entry)) {}
  bool keepWaiting() override { return !entry_->sprite && !entry_->error; }
  const std::shared_ptr<engine::Sprite>& LoadedObject() const { return entry_->sprite; }
  const std::optional<std::string>& Error() const { return entry_->error; }

 private:
  std::shared_ptr<SpritePoolEntry> entry_;
};

// Sprites by asset id with reference counts; entries stay for the life of the pool.
class SpritePool : public Singleton<SpritePool> {
 public:
  using Complete = std::function<void(const std::shared_ptr<engine::Sprite>& sprite)>;

  std::shared_ptr<WaitLoadSprite> Load(const AssetID& id);
  // The same on a scheduler routine: complete gets the sprite, or null when it failed.
  void Load(const AssetID& id, Complete complete);
  void Free(const AssetID& id);

  std::shared_ptr<const SpritePoolEntry> Find(const AssetID& id) const;

 private:
  std::unordered_map<AssetID, std::shared_ptr<SpritePoolEntry>> entries_;
};

}  // namespace Halcyra
