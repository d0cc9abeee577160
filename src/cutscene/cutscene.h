#pragma once

#include <vector>

#include "base/delegate.h"
#include "cutscene/cutscene_event_args.h"
#include "cutscene/track_group.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"

namespace cutscene {

// A sequenced cutscene: a running time from 0 to `duration` over which the items of its track groups
// (the group components on its object and below it) fire once each, in time order. Playing, paused
// or stopped; only a playing cutscene advances, by scaled game time.
class Cutscene : public engine::Behaviour {
  ENGINE_OBJECT(Cutscene, engine::Behaviour)

 public:
  enum class State { Inactive = 0, Playing = 1, Paused = 2 };
  // Handlers are found again by their identity (base::Delegate); each event runs a snapshot of them,
  // and a handler that throws is logged while the others still run.
  using Event = base::Delegate<void(Cutscene* sender, const CutsceneEventArgs& args)>;

  // From stopped: gathers the groups, re-arms every item and starts at 0. From paused: resumes.
  void Play();
  // While playing: pauses and raises the paused event.
  void Pause();
  // Back to stopped at 0, raising nothing.
  void Stop();
  // While playing or paused: jumps to the end without firing the items passed over, raises the
  // finished event and stops.
  void Skip();
  // Raises the custom event with this cutscene as sender when it has handlers.
  void FireEvent(const CutsceneEventArgs& args);

  State state() const { return state_; }
  float RunningTime() const { return runningTime_; }

  Event CutsceneFinished;
  Event CutscenePaused;
  Event CutsceneCustom;

  // Saved field: the length in seconds.
  float duration = 0.0f;

 protected:
  void Update() override;

 private:
  // An item of the current run, in firing order.
  struct ArmedItem {
    float fireTime = 0.0f;
    engine::Ref<TrackGroup> group;
    int index = 0;
    bool fired = false;
  };

  void Arm();
  void FireReached();
  void Finish();
  void Raise(Event& event, const CutsceneEventArgs& args);

  std::vector<ArmedItem> items_;
  State state_ = State::Inactive;
  float runningTime_ = 0.0f;
  unsigned run_ = 0;
};

}  // namespace cutscene
