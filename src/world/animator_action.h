#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/type_registry.h"

namespace Halcyra {

// A named event with a text parameter, as a state behaviour raises it on its animator's object.
struct AnimatorAction {
  std::string eventName;
  std::string eventParam;

  const std::string& EventName() const { return eventName; }
  const std::string& EventParam() const { return eventParam; }

  // Dispatches the event with the state on the AnimatorEventDispatcher of the animator's object; an
  // object without one (nobody listens) gets none and the event is lost.
  void TriggerAction(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) const;

  static const engine::RecordInfo& StaticRecord();
};

}  // namespace Halcyra
