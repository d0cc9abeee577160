#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "assets/asset_id.h"
#include "engine/core/yieldable.h"
#include "foundation/singleton.h"

namespace engine {
class ScriptableObject;
}

namespace Halcyra {

// One scriptable asset shared by every user of its asset id.
class ScriptableCache {
 public:
  bool HasLoaded() const { return asset_ != nullptr || !error_.empty(); }
  const std::shared_ptr<engine::ScriptableObject>& GetObject() const { return asset_; }
  const std::string& Error() const { return error_; }
  int32_t ReferenceCount() const { return refCount_; }
  int32_t Retain() { return ++refCount_; }
  int32_t Release() { return --refCount_; }

  void SetLoaded(std::shared_ptr<engine::ScriptableObject> asset) { asset_ = std::move(asset); }
  void SetError(std::string error) { error_ = std::move(error); }

 private:
  std::shared_ptr<engine::ScriptableObject> asset_;
  int32_t refCount_ = 0;
  std::string error_;
};

// Finishes when its cache has its asset or an error.
class WaitLoadScriptable : public engine::Yieldable {
 public:
  explicit WaitLoadScriptable(std::shared_ptr<ScriptableCache> cache) : cache_(std::move(cache)) {}
  bool keepWaiting() override { return !cache_->HasLoaded(); }
  const std::shared_ptr<engine::ScriptableObject>& LoadedObject() const { return cache_->GetObject(); }
  const std::string& Error() const { return cache_->Error(); }

 private:
  std::shared_ptr<ScriptableCache> cache_;
};

// Scriptable assets (the type or any subtype) by asset id with reference counts; entries stay for the
// life of the pool. A load without error that gives no scriptable asset fails its entry.
class ScriptablePool : public Singleton<ScriptablePool> {
 public:
  using Complete = std::function<void(const std::shared_ptr<engine::ScriptableObject>& asset)>;

  std::shared_ptr<WaitLoadScriptable> Load(const AssetID& id);
  // The same on a scheduler routine: complete gets the asset, or null after an error.
  void Load(const AssetID& id, Complete complete);
  void Free(const AssetID& id);

  std::shared_ptr<const ScriptableCache> Find(const AssetID& id) const;

 private:
  std::unordered_map<AssetID, std::shared_ptr<ScriptableCache>> caches_;
};

}  // namespace Halcyra
