#pragma once

#include <list>
#include <memory>
#include <variant>

#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "foundation/zorin_singleton.h"

namespace engine {
class Transform;
}

namespace Halcyra {

class AssetID;
class AudioItem;
class AudioSourcePool;
class IAudioPlayer;
class IManagedAudioPlayer;

// Plays audio items: it owns the pool of sources and the live players, drives each player once a
// frame and gives back the sources of those that stopped sounding. Its object (made on first use, kept
// across scene loads) holds the live sources, idle ones under its child "Audio Source Pool".
// Every operation returns at once with the sound started; the forms by asset id load the item first
// through the scriptable pool. Main thread only.
class AudioManager : public ZorinSingleton<AudioManager> {
  ENGINE_OBJECT(AudioManager, Halcyra::ZorinSingleton<AudioManager>)

 public:
  using Player = std::shared_ptr<IAudioPlayer>;

  // At the world origin, at a position, or following a transform. An absent item is an assertion
  // failure on the console and gives the null player.
  static Player Play(AudioItem* item);
  static Player Play(AudioItem* item, engine::Vector3 position);
  static Player Play(AudioItem* item, engine::Transform* transform);
  static void PlayAndForget(AudioItem* item);
  static void PlayAndForget(AudioItem* item, engine::Vector3 position);
  static void PlayAndForget(AudioItem* item, engine::Transform* transform);
  // Loads the item, plays it as above and frees the asset id in the scriptable pool, also when the
  // load fails or the manager goes first.
  static void PlayAndForget(const AssetID& id);
  static void PlayAndForget(const AssetID& id, engine::Vector3 position);
  static void PlayAndForget(const AssetID& id, engine::Transform* transform);

  std::size_t livePlayerCount() const { return players_.size(); }
  const std::shared_ptr<AudioSourcePool>& pool() const { return pool_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Where a sound plays: the origin, a position, or following a transform.
  using Placement = std::variant<std::monostate, engine::Vector3, engine::Ref<engine::Transform>>;

  static Player PlayPlaced(AudioItem* item, const Placement& placement);
  static void LoadAndPlay(const AssetID& id, Placement placement);

  std::shared_ptr<AudioSourcePool> pool_;
  std::list<std::shared_ptr<IManagedAudioPlayer>> players_;
};

}  // namespace Halcyra
