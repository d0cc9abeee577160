#include "audio/ambience_audio.h"

#include "audio/audio_item.h"
#include "audio/audio_manager.h"
#include "audio/audio_player.h"

namespace Halcyra {

namespace {

void DescribeAmbienceAudio(engine::TypeBuilder<AmbienceAudio>& type) {
  type.Field("ambienceSFX", &AmbienceAudio::ambienceSFX);
}

}  // namespace

ENGINE_DEFINE_TYPE(AmbienceAudio, "Halcyra.AmbienceAudio", &DescribeAmbienceAudio)

// Also the start: a behaviour is enabled before it starts.
void AmbienceAudio::OnEnable() {
  if (ambienceSFX && !player_) player_ = AudioManager::Play(ambienceSFX.get());
}

// Also the destruction, which disables first.
void AmbienceAudio::OnDisable() {
  if (player_) player_->Stop();
  player_.reset();
}

}  // namespace Halcyra
