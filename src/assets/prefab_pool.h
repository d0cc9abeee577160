#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/asset_id.h"
#include "engine/core/ref.h"
#include "engine/core/yieldable.h"
#include "foundation/singleton.h"

namespace engine {
class GameObject;
}

namespace Halcyra {

class Logger;
class PoolStrategy;
class RepeatedTimer;

// One template shared by every user of its asset id.
struct PrefabPoolEntry {
  std::shared_ptr<engine::GameObject> prefab;
  int32_t refCount = 0;
  engine::Ref<PoolStrategy> poolStrategy;
  // Real time since start-up when the count last fell to 0; -1 before.
  float lastFreeTime = -1;
  std::optional<std::string> error;
};

// Finishes when its entry has a template (LoadedObject) or an error (Error).
class WaitLoadPrefab : public engine::Yieldable {
 public:
  explicit WaitLoadPrefab(std::shared_ptr<PrefabPoolEntry> entry) : entry_(std::move(entry)) {}
  bool keepWaiting() override;
  const std::shared_ptr<engine::GameObject>& LoadedObject() const { return loadedObject_; }
  const std::optional<std::string>& Error() const { return error_; }

 private:
  std::shared_ptr<PrefabPoolEntry> entry_;
  std::shared_ptr<engine::GameObject> loadedObject_;
  std::optional<std::string> error_;
};

// Templates by asset id with reference counts. An entry whose template has a pool strategy is forgotten
// by the sweep (every 10 s) once unreferenced for longer than the strategy's prefabReleaseAfterFree;
// failed entries and entries without strategy stay. A load that gives no game object fails its entry.
class PrefabPool : public Singleton<PrefabPool> {
 public:
  using Complete = std::function<void(const std::shared_ptr<engine::GameObject>& prefab)>;
  static constexpr float kSweepInterval = 10;

  // Starts the sweep timer. The pool lives until the process ends, so the timer is never disposed.
  PrefabPool();
  PrefabPool(const PrefabPool&) = delete;
  PrefabPool& operator=(const PrefabPool&) = delete;

  // Shares or starts the entry's load and takes one reference.
  std::shared_ptr<WaitLoadPrefab> Load(const AssetID& id);
  // The same on a scheduler routine: complete gets the template, or null after the error is logged.
  void Load(const AssetID& id, Complete complete);
  // Drops one reference; an unknown id is ignored.
  void Free(const AssetID& id);

  std::shared_ptr<const PrefabPoolEntry> Find(const AssetID& id) const;
  void Sweep();

 private:
  std::unordered_map<AssetID, std::shared_ptr<PrefabPoolEntry>> entries_;
  std::vector<AssetID> removing_;
  std::shared_ptr<RepeatedTimer> sweepTimer_;
  Logger& logger_;
};

}  // namespace Halcyra
