#pragma once

#include <vector>

#include "audio/audio_item.h"
#include "audio/sourced_audio_player.h"

namespace Halcyra {

// Plays the sub-items one after the other on one source, round and round until stopped; each fades out
// over its own fade-out time before its clip ends.
class SequenceAudioPlayer final : public SourcedAudioPlayer {
 public:
  SequenceAudioPlayer(AudioItem& item, std::weak_ptr<AudioSourcePool> pool, engine::AudioSource* source,
                      std::vector<AudioSubItem> subItems)
      : SourcedAudioPlayer(item, std::move(pool), source), subItems_(std::move(subItems)) {}

  // True until stopped; after that while the source still sounds its fade-out.
  bool IsPlaying() const override { return source_ && (!stopped_ || fader_.IsPlaying()); }
  void Stop() override;
  void Play() override;
  void Update() override;

 private:
  void PlayCurrent();

  std::vector<AudioSubItem> subItems_;
  bool stopped_ = false;
  std::size_t index_ = 0;
};

}  // namespace Halcyra
