/*
 * Passes state entry and exit on to lists of actions, both through one helper. The animator and
 * state info go by reference to each action in turn, while the list itself goes by value.
 */
#include "world/animator_state_behaviour.h"

namespace Halcyra {

namespace {

void DescribeStateBehaviour(engine::TypeBuilder<AnimatorStateBehaviour>& type) {
  type.Field("enterActions", &AnimatorStateBehaviour::enterActions)
      .Field("exitActions", &AnimatorStateBehaviour::exitActions);
}

// Copies of the actions, since a listener may change the lists while one is raised.
void Raise(std::vector<AnimatorAction> actions, engine::Animator& animator,
           const engine::AnimatorStateInfo& info) {
  for (const AnimatorAction& action : actions) action.TriggerAction(animator, info);
}

}  // namespace

ENGINE_DEFINE_TYPE(AnimatorStateBehaviour, "Halcyra.AnimatorStateBehaviour", &DescribeStateBehaviour)

void AnimatorStateBehaviour::OnStateEnter(engine::Animator& animator,
                                          const engine::AnimatorStateInfo& stateInfo, int) {
  // The copy is made at this call, so an action added or removed by a listener during the entry
  // counts from the next entry. An empty list raises nothing.
  Raise(enterActions, animator, stateInfo);
}

void AnimatorStateBehaviour::OnStateExit(engine::Animator& animator,
                                         const engine::AnimatorStateInfo& stateInfo, int) {
  Raise(exitActions, animator, stateInfo);
}

}  // namespace Halcyra
