/*
 * Resets triggers on state entry and exit through one shared routine, which is handed the names,
 * hashes and flag of the side concerned. The two sides are independent: the exit names stay as
 * text until the first exit, however often the state has been entered.
 */
#include "world/animator_reset_behaviour.h"

#include "engine/anim/animator.h"

namespace Halcyra {

namespace {

void DescribeResetBehaviour(engine::TypeBuilder<AnimatorResetBehaviour>& type) {
  type.Field("enterResets", &AnimatorResetBehaviour::enterResets)
      .Field("exitResets", &AnimatorResetBehaviour::exitResets);
}

}  // namespace

ENGINE_DEFINE_TYPE(AnimatorResetBehaviour, "Halcyra.AnimatorResetBehaviour", &DescribeResetBehaviour)

void AnimatorResetBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  Reset(animator, enterResets, enterResetHashes, enterHashed_);
}

void AnimatorResetBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  Reset(animator, exitResets, exitResetHashes, exitHashed_);
}

void AnimatorResetBehaviour::Reset(engine::Animator& animator, std::vector<std::string>& names,
                                   std::vector<int>& hashes, bool& hashed) {
  // The flag, not an empty hash list, marks the work as done. Names added after the first pass are
  // therefore never hashed, and the hashes are not appended twice.
  if (!hashed) {
    hashed = true;
    for (const std::string& name : names) hashes.push_back(engine::Animator::StringToHash(name));
    names.clear();
  }
  for (int hash : hashes) animator.ResetTrigger(hash);
}

}  // namespace Halcyra
