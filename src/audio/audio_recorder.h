#pragma once

#include "engine/core/behaviour.h"

namespace Halcyra {

// Records voice messages from the microphone and plays them back. Its state is shared by all
// instances; so far only the component itself.
class AudioRecorder : public engine::Behaviour {
  ENGINE_OBJECT(AudioRecorder, engine::Behaviour)
};

}  // namespace Halcyra
