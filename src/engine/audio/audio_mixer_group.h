#pragma once

#include "engine/assets/scriptable_object.h"

namespace engine {

// A group of the sound mixer that sources send their output to. Headless it is only its name (the
// asset's name), which the audio log reports.
class AudioMixerGroup : public ScriptableObject {
  ENGINE_OBJECT(AudioMixerGroup, ScriptableObject)
};

}  // namespace engine
