#pragma once

#include "audio/sourced_audio_player.h"

namespace Halcyra {

struct AudioSubItem;

// Plays one sub-item once, or looping.
class SingleAudioPlayer final : public SourcedAudioPlayer {
 public:
  // Takes a source named after the item from the pool and sets it up for the sub-item.
  SingleAudioPlayer(const std::shared_ptr<AudioSourcePool>& pool, AudioItem& item,
                    const AudioSubItem& subItem, bool loop);

  bool IsPlaying() const override { return fader_.IsPlaying(); }
  void Stop() override { fader_.Stop(); }
  void Play() override { fader_.Play(); }
  void Update() override;
};

}  // namespace Halcyra
