#include "world/animator_action.h"

#include "engine/core/game_object.h"
#include "world/animator_event_dispatcher.h"

namespace Halcyra {

const engine::RecordInfo& AnimatorAction::StaticRecord() {
  static const engine::RecordInfo info = engine::MakeRecord<AnimatorAction>(
      "Halcyra.AnimatorAction", [](engine::RecordBuilder<AnimatorAction>& record) {
        record.Field("eventName", &AnimatorAction::eventName)
            .Field("eventParam", &AnimatorAction::eventParam);
      });
  return info;
}

void AnimatorAction::TriggerAction(engine::Animator& animator,
                                   const engine::AnimatorStateInfo& stateInfo) const {
  if (auto* dispatcher = animator.GetComponent<AnimatorEventDispatcher>())
    dispatcher->DispatchEvent(eventName, eventParam, stateInfo);
}

}  // namespace Halcyra
