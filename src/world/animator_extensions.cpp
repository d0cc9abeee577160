/*
 * Forwards event calls made on an animator to the dispatcher component on its object, and looks up
 * clips by name in the animator's controller. The three event calls share one lookup helper, so
 * each checks the animator before it touches a dispatcher. The clip lookup goes round the
 * dispatcher and reads the controller alone.
 */
#include "world/animator_extensions.h"

#include <stdexcept>
#include <utility>

#include "foundation/component_extensions.h"

namespace Halcyra {

namespace {

// The operation name serves only the exception text, so a null animator given to WaitEvent reads
// "AnimatorExtensions::WaitEvent: no animator".
AnimatorEventDispatcher& DispatcherOf(engine::Animator* animator, const char* operation) {
  if (!animator)
    throw std::invalid_argument(std::string("AnimatorExtensions::") + operation + ": no animator");
  return *ComponentExtensions::GetOrAddComponent<AnimatorEventDispatcher>(*animator);
}

}  // namespace

AnimatorEventHandler AnimatorExtensions::ListenEvent(engine::Animator* animator, const std::string& eventName,
                                                     AnimatorEventHandler handler) {
  return DispatcherOf(animator, "ListenEvent").ListenEvent(eventName, std::move(handler));
}

void AnimatorExtensions::UnlistenEvent(engine::Animator* animator, const std::string& eventName,
                                       const AnimatorEventHandler& handler) {
  DispatcherOf(animator, "UnlistenEvent").UnlistenEvent(eventName, handler);
}

void AnimatorExtensions::WaitEvent(engine::Animator* animator, const std::string& eventName,
                                   AnimatorEventHandler completion) {
  DispatcherOf(animator, "WaitEvent").WaitEvent(eventName, std::move(completion));
}

const engine::AnimationClip* AnimatorExtensions::GetAnimationClip(const engine::Animator& animator,
                                                                  const std::string& name) {
  const engine::RuntimeAnimatorController* controller = animator.runtimeAnimatorController();
  if (const auto* replacing = dynamic_cast<const engine::AnimatorOverrideController*>(controller))
    return (*replacing)[name];
  // A null controller also gets here, as dynamic_cast of null gives null. It fails this cast too,
  // so the result is nullptr.
  const auto* own = dynamic_cast<const engine::AnimatorController*>(controller);
  return own ? own->FindClip(name) : nullptr;
}

}  // namespace Halcyra
