#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace Halcyra {

// Audio sources for players: live ones under the active root, idle ones under the free root.
class AudioSourcePool {
 public:
  AudioSourcePool(engine::Transform* activeRoot, engine::Transform* freeRoot)
      : activeRoot_(activeRoot), freeRoot_(freeRoot) {}

  // An idle source renamed, or a new object of that name with a source, active under the active root.
  engine::AudioSource* Spawn(const std::string& name);
  // Renames the source "Free Audio Source", clears its clip and mixer group, and keeps it inactive
  // under the free root for the next Spawn.
  void Free(engine::AudioSource* source);

  std::size_t freeCount() const { return free_.size(); }

 private:
  engine::Ref<engine::Transform> activeRoot_;
  engine::Ref<engine::Transform> freeRoot_;
  std::vector<engine::Ref<engine::AudioSource>> free_;
};

}  // namespace Halcyra
