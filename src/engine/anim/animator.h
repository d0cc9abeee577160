#pragma once

#include "engine/core/behaviour.h"

namespace engine {

// The animation controller of an object. So far only the component itself; its states come with
// the animation layer.
class Animator : public Behaviour {
  ENGINE_OBJECT(Animator, Behaviour)
};

// What an animator tells about the state it is in when a state raises something.
struct AnimatorStateInfo {
  int fullPathHash = 0;
  int shortNameHash = 0;
  float normalizedTime = 0.0f;
  float length = 0.0f;
};

}  // namespace engine
