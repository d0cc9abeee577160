#include "audio/sequence_audio_player.h"

#include "engine/audio/audio_source.h"

namespace Halcyra {

void SequenceAudioPlayer::Play() {
  stopped_ = false;
  index_ = 0;
  PlayCurrent();
}

void SequenceAudioPlayer::Stop() {
  stopped_ = true;
  fader_.Stop();
}

void SequenceAudioPlayer::PlayCurrent() {
  AudioItem* item = item_.get();
  engine::AudioSource* source = source_.get();
  if (!item || !source || subItems_.empty()) return;
  const AudioSubItem& subItem = subItems_[index_];
  item->SetupAudioSource(*source, subItem);
  fader_.SetDelay(item->PlayDelay(subItem));
  fader_.SetFadeIn(subItem.fadeInTime);
  fader_.SetFadeOut(subItem.fadeOutTime);
  fader_.Play();
}

void SequenceAudioPlayer::Update() {
  if (stopped_ && !fader_.IsPlaying()) return;
  FollowTarget();
  fader_.Update();
  if (fader_.Length() - fader_.Time() <= fader_.FadeOut() && !fader_.IsStopping()) fader_.Stop();
  if (!stopped_ && !fader_.IsPlaying()) {
    index_ = (index_ + 1) % subItems_.size();
    PlayCurrent();
  }
}

}  // namespace Halcyra
