#pragma once

#include <memory>

#include "engine/core/behaviour.h"

namespace Halcyra {

class AudioItem;
class IAudioPlayer;

// A sound that plays while its object is enabled: enabling starts it (unless it still plays), disabling
// or destroying stops it with its fade-out, so a sound stopped and started again overlaps the old one's
// fade.
class AmbienceAudio : public engine::Behaviour {
  ENGINE_OBJECT(AmbienceAudio, engine::Behaviour)

 public:
  // Saved field.
  std::shared_ptr<AudioItem> ambienceSFX;

  const std::shared_ptr<IAudioPlayer>& player() const { return player_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<IAudioPlayer> player_;
};

}  // namespace Halcyra
