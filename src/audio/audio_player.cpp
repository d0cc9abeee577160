#include "audio/audio_player.h"

namespace Halcyra {

const std::shared_ptr<NullAudioPlayer>& NullAudioPlayer::Instance() {
  static const auto instance = std::make_shared<NullAudioPlayer>();
  return instance;
}

}  // namespace Halcyra
