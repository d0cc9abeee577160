/*
 * Gives the state callbacks empty defaults, and copies a behaviour by creating a new object of its
 * run-time class and then carrying over its saved fields.
 */
#include "engine/anim/state_machine_behaviour.h"

#include "engine/scene/field_codec.h"

namespace engine {

ENGINE_DEFINE_TYPE(StateMachineBehaviour, "StateMachineBehaviour")

void StateMachineBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateUpdate(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&, int) {}

std::shared_ptr<StateMachineBehaviour> StateMachineBehaviour::Copy() {
  auto copy = std::dynamic_pointer_cast<StateMachineBehaviour>(GetType().Create());
  // When Create gives no behaviour the cast leaves null, which the caller receives.
  if (copy) CopySavedFields(GetType(), *this, *copy);
  return copy;
}

}  // namespace engine
