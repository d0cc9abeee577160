/*
 * Defines the type AudioMixerGroup, with no behaviour of its own.
 */
#include "engine/audio/audio_mixer_group.h"

namespace engine {

ENGINE_DEFINE_TYPE(AudioMixerGroup, "AudioMixerGroup")

}  // namespace engine
