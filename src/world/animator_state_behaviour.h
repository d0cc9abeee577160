#pragma once

#include <vector>

#include "engine/anim/state_machine_behaviour.h"
#include "world/animator_action.h"

namespace Halcyra {

// Raises its enter actions, in order, when the animator enters its state, and its exit actions when it
// leaves it.
class AnimatorStateBehaviour : public engine::StateMachineBehaviour {
  ENGINE_OBJECT(AnimatorStateBehaviour, engine::StateMachineBehaviour)

 public:
  // Saved fields.
  std::vector<AnimatorAction> enterActions;
  std::vector<AnimatorAction> exitActions;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                    int layerIndex) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                   int layerIndex) override;
};

}  // namespace Halcyra
