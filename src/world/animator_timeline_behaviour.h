#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/anim/state_machine_behaviour.h"
#include "world/animator_action.h"

namespace Halcyra {

// Raises events at chosen normalised times of its state: each event once per cycle of a looping
// state, and at most once per entry of one that does not loop. Entering the state rearms them; leaving
// it raises nothing.
class AnimatorTimelineBehaviour : public engine::StateMachineBehaviour {
  ENGINE_OBJECT(AnimatorTimelineBehaviour, engine::StateMachineBehaviour)

 public:
  struct TimelineEvent {
    float normalizedTime = 0.0f;  // in cycles of the state: 0.5 half way through the first, 1 its end
    AnimatorAction action;
    float triggeredTime = -1.0f;  // run-time: -1 until it fires in this entry, then the time it fired at

    float NormalizedTime() const { return normalizedTime; }
    void SetNormalizedTime(float time) { normalizedTime = time; }
    const AnimatorAction& Action() const { return action; }
    void SetAction(AnimatorAction value) { action = std::move(value); }
    float TriggeredTime() const { return triggeredTime; }
    void SetTriggeredTime(float time) { triggeredTime = time; }

    static const engine::RecordInfo& StaticRecord();
  };

  // The events; what is changed through the list counts from the next update.
  std::vector<TimelineEvent>& TimelineEvents() {
    earliest_.reset();
    return timelineEvents;
  }
  const std::vector<TimelineEvent>& TimelineEvents() const { return timelineEvents; }

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                    int layerIndex) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

 private:
  static void Describe(engine::TypeBuilder<AnimatorTimelineBehaviour>& type);
  // The normalised time below which no event of this entry can fire; an update before it looks at no
  // event. Unknown after an entry or a change through TimelineEvents.
  void FindEarliest(bool loop);

  std::vector<TimelineEvent> timelineEvents;  // saved
  std::optional<float> earliest_;
};

}  // namespace Halcyra
