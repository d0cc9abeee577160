#pragma once

#include <string>
#include <vector>

#include "engine/anim/state_machine_behaviour.h"

namespace Halcyra {

// Clears trigger parameters of its animator when the animator enters its state and when it leaves it.
// The names become hashes the first time each list is needed; the names then go.
class AnimatorResetBehaviour : public engine::StateMachineBehaviour {
  ENGINE_OBJECT(AnimatorResetBehaviour, engine::StateMachineBehaviour)

 public:
  // Saved fields: trigger parameter names.
  std::vector<std::string> enterResets;
  std::vector<std::string> exitResets;

  // Run-time.
  std::vector<int> enterResetHashes;
  std::vector<int> exitResetHashes;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                    int layerIndex) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                   int layerIndex) override;

 private:
  static void Reset(engine::Animator& animator, std::vector<std::string>& names, std::vector<int>& hashes,
                    bool& hashed);

  bool enterHashed_ = false;
  bool exitHashed_ = false;
};

}  // namespace Halcyra
