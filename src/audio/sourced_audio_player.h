#pragma once

#include <memory>
#include <string>

#include "audio/audio_player.h"
#include "audio/audio_source_fader.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
}

namespace Halcyra {

class AudioItem;
class AudioSourcePool;

// What the players of an item share: the item, the pool, one source taken from it with its fader, and
// the transform the source follows. Once released the player holds no source: it no longer plays and
// its operations do nothing, so a source back in the pool is never driven by two players.
class SourcedAudioPlayer : public IManagedAudioPlayer {
 public:
  std::shared_ptr<WaitAudioFinish> WaitFinish() override;
  std::string ToString() const override { return itemName_; }
  void SetPosition(engine::Vector3 position) override;
  void Follow(engine::Transform* target) override { follow_ = target; }
  void Release() override;

 protected:
  SourcedAudioPlayer(AudioItem& item, std::weak_ptr<AudioSourcePool> pool, engine::AudioSource* source);

  // Puts the source where the follow target is, with its rotation and local scale, when it has one.
  void FollowTarget();

  engine::Ref<AudioItem> item_;
  std::weak_ptr<AudioSourcePool> pool_;
  engine::Ref<engine::AudioSource> source_;
  AudioSourceFader fader_;

 private:
  engine::Ref<engine::Transform> follow_;
  std::string itemName_;
};

}  // namespace Halcyra
