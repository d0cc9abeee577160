#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace engine {

// Where the player hears the world from. Headless it is only its place, which positioned sounds read.
class AudioListener : public Behaviour {
  ENGINE_OBJECT(AudioListener, Behaviour)
  ~AudioListener() override;

  // The first listener enabled on an active object, in the order they were enabled; none when none is.
  static AudioListener* active();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
