#include "audio/audio_recorder.h"

ENGINE_DEFINE_TYPE(Halcyra::AudioRecorder, "Halcyra.AudioRecorder")
