#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace Halcyra {

// Copies parameters from another animator to the animator on its own object each frame: the bool
// parameters, then the integer ones, then the float ones, each by name.
class AnimatorSynchronizer : public engine::Behaviour {
  ENGINE_OBJECT(AnimatorSynchronizer, engine::Behaviour)

 public:
  // Saved fields.
  engine::Ref<engine::Animator> source;
  std::vector<std::string> booleanParams;
  std::vector<std::string> integerParams;
  std::vector<std::string> floatParams;

  // Run-time, taken when the component wakes.
  engine::Ref<engine::Animator> ownAnimator;
  std::vector<int> booleanHashes;
  std::vector<int> integerHashes;
  std::vector<int> floatHashes;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Halcyra
