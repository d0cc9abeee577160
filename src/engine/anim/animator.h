#pragma once

#include "engine/core/behaviour.h"

namespace engine {

// The animation controller of an object. So far only the component itself; its states come with
// the animation layer.
class Animator : public Behaviour {
  ENGINE_OBJECT(Animator, Behaviour)
};

// The state an animator is playing, as it hands it to the behaviours of that state.
struct AnimatorStateInfo {
  int fullPathHash = 0;
  int shortNameHash = 0;
  float normalizedTime = 0.0f;  // in cycles of the state: 1.5 is half way through the second
  float length = 0.0f;          // seconds of one cycle
  bool loop = false;
};

}  // namespace engine
