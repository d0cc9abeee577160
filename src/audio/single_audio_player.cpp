#include "audio/single_audio_player.h"

#include "audio/audio_item.h"
#include "audio/audio_source_pool.h"
#include "engine/audio/audio_source.h"

namespace Halcyra {

SingleAudioPlayer::SingleAudioPlayer(const std::shared_ptr<AudioSourcePool>& pool, AudioItem& item,
                                     const AudioSubItem& subItem, bool loop)
    : SourcedAudioPlayer(item, pool, pool->Spawn(item.name())) {
  item.SetupAudioSource(*source_, subItem);
  source_->loop = loop;
  fader_.SetDelay(item.PlayDelay(subItem));
  fader_.SetFadeIn(subItem.fadeInTime);
  fader_.SetFadeOut(subItem.fadeOutTime);
}

void SingleAudioPlayer::Update() {
  FollowTarget();
  fader_.Update();
}

}  // namespace Halcyra
