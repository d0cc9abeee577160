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

namespace {

// The dispatcher of the object, found by its exact class (it has no subclasses): events are raised
// often, and this spares a dynamic cast per component.
AnimatorEventDispatcher* DispatcherOf(const engine::Component& component) {
  for (const auto& each : component.gameObject()->components()) {
    if (&each->GetType() == &AnimatorEventDispatcher::StaticType())
      return static_cast<AnimatorEventDispatcher*>(each.get());
  }
  return nullptr;
}

}  // namespace

void AnimatorAction::TriggerAction(engine::Animator& animator,
                                   const engine::AnimatorStateInfo& stateInfo) const {
  if (AnimatorEventDispatcher* dispatcher = DispatcherOf(animator))
    dispatcher->DispatchEvent(eventName, eventParam, stateInfo);
}

}  // namespace Halcyra
