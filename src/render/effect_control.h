#pragma once

#include "engine/core/behaviour.h"

namespace Halcyra {

// The playback component on the root of an effect object: an optional start delay, a play phase and
// a fade-out phase, timed on effect time.
class EffectControl : public engine::Behaviour {
  ENGINE_OBJECT(EffectControl, engine::Behaviour)

 public:
  // Saved fields; times in seconds of effect time.
  bool looping = false;
  float delay = 0.0f;
  float duration = 5.0f;
  float fadeout = 1.0f;
  float playbackSpeed = 1.0f;
};

}  // namespace Halcyra
