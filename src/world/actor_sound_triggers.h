#pragma once

#include <list>
#include <memory>

#include "assets/asset_id.h"
#include "audio/audio_item.h"
#include "base/delegate.h"
#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "world/actor_event_trigger.h"

namespace Vesk {
class AudioPlayer;
}

// Plays a sound effect at the animator through the game audio manager, so only while the game's
// sound-effect switch is on. The item is set in the record or loaded by its asset id; with the switch
// off, loading waits until it is turned on. Without the game audio manager nothing loads or plays.
class ActorSoundTrigger : public ActorEventTrigger {
 public:
  // Saved fields.
  std::shared_ptr<Halcyra::AudioItem> audioItem;
  Halcyra::AssetID assetId;

  static const engine::RecordInfo& StaticRecord();

  std::size_t playingCount() const { return playingSounds.size(); }
  bool Busy() const override { return !playingSounds.empty(); }

  void Init(engine::Animator* animator) override;
  void Destroy() override;
  void Update() override;
  void OnDisable() override;

 protected:
  void OnEventTriggered() override;

 private:
  void Load();
  void StopAll();

  std::list<std::shared_ptr<Vesk::AudioPlayer>> playingSounds;
  bool m_ListensToFlag = false;
  base::DelegateToken m_EffectFlagEve;
};

// A footstep: plays its item at the animator through the framework audio manager, whatever the
// game's sound-effect switch says. The footprint fields travel with the record for other users.
class ActorFootstepTrigger : public ActorEventTrigger {
 public:
  // Saved fields.
  engine::Ref<engine::Transform> footNode;
  engine::Vector2 footprintSize;
  int32_t footprintIndex = 0;
  bool footprintMirror = false;
  float footprintDuration = 0.0f;
  float footprintFadeout = 0.0f;
  std::shared_ptr<Halcyra::AudioItem> audioItem;
  int32_t walkableLayer = -1;

  static const engine::RecordInfo& StaticRecord();

  void Reset() override { walkableLayer = -1; }

 protected:
  void OnEventTriggered() override;
};
