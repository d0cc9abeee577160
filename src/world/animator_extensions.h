#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "world/animator_event_dispatcher.h"

namespace Halcyra {

// The event dispatcher's operations reached through an animator. Each takes the dispatcher of the
// animator's object, adding one when the object has none, so listening is what creates it. A null
// animator throws std::invalid_argument.
class AnimatorExtensions {
 public:
  static AnimatorEventHandler ListenEvent(engine::Animator* animator, const std::string& eventName,
                                          AnimatorEventHandler handler);
  static void UnlistenEvent(engine::Animator* animator, const std::string& eventName,
                            const AnimatorEventHandler& handler);
  static void WaitEvent(engine::Animator* animator, const std::string& eventName,
                        AnimatorEventHandler completion);

  // The clip of that name the animator's controller plays: for an override controller the clip it puts
  // in place of the base's clip of that name, otherwise the first of the controller's clips so named;
  // none without a controller or such a clip. It lives as long as the controller.
  static const engine::AnimationClip* GetAnimationClip(const engine::Animator& animator,
                                                       const std::string& name);
};

}  // namespace Halcyra
