#pragma once

namespace engine {

// The state an animator is playing, as it hands it to the behaviours of that state.
struct AnimatorStateInfo {
  int fullPathHash = 0;  // hash of "Base Layer." and the state's name
  int shortNameHash = 0;
  float normalizedTime = 0.0f;  // in cycles of the state: 1.5 is half way through the second
  float length = 0.0f;          // seconds of one cycle
  float speed = 1.0f;           // the state's own speed
  bool loop = false;
};

}  // namespace engine
