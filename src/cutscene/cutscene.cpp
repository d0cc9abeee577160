#include "cutscene/cutscene.h"

#include <algorithm>
#include <exception>

#include "engine/core/console.h"
#include "engine/core/time.h"

namespace cutscene {

namespace {

void DescribeCutscene(engine::TypeBuilder<Cutscene>& type) { type.Field("duration", &Cutscene::duration); }

}  // namespace

ENGINE_DEFINE_TYPE(Cutscene, "cutscene.Cutscene", &DescribeCutscene)

void Cutscene::Play() {
  if (state_ == State::Playing) return;
  if (state_ == State::Inactive) {
    Arm();
    runningTime_ = 0.0f;
  }
  state_ = State::Playing;
}

void Cutscene::Pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  Raise(CutscenePaused, CutsceneEventArgs());
}

void Cutscene::Stop() {
  ++run_;
  state_ = State::Inactive;
  runningTime_ = 0.0f;
}

void Cutscene::Skip() {
  if (state_ == State::Inactive) return;
  for (ArmedItem& item : items_) item.fired = true;
  runningTime_ = duration;
  Finish();
}

void Cutscene::FireEvent(const CutsceneEventArgs& args) {
  if (!CutsceneCustom.Empty()) Raise(CutsceneCustom, args);
}

void Cutscene::Update() {
  if (state_ != State::Playing) return;
  runningTime_ = std::min(runningTime_ + engine::Time::deltaTime(), duration);
  FireReached();
  if (state_ == State::Playing && runningTime_ >= duration) Finish();
}

void Cutscene::Arm() {
  ++run_;
  items_.clear();
  for (TrackGroup* group : GetComponentsInChildren<TrackGroup>(true)) {
    for (const TrackGroup::TimedItem& item : group->Items())
      items_.push_back({item.fireTime, group, item.index});
  }
  // Stable: items of one time keep the group order, then the group's own order.
  std::stable_sort(items_.begin(), items_.end(),
                   [](const ArmedItem& a, const ArmedItem& b) { return a.fireTime < b.fireTime; });
}

void Cutscene::FireReached() {
  // A handler that stops or restarts the cutscene ends this pass.
  const unsigned run = run_;
  for (std::size_t i = 0; i < items_.size() && state_ == State::Playing && run == run_; ++i) {
    if (items_[i].fireTime > runningTime_) break;
    if (items_[i].fired) continue;
    items_[i].fired = true;
    if (TrackGroup* group = items_[i].group.get()) group->Fire(*this, items_[i].index);
  }
}

void Cutscene::Finish() {
  state_ = State::Inactive;
  Raise(CutsceneFinished, CutsceneEventArgs());
}

void Cutscene::Raise(Event& event, const CutsceneEventArgs& args) {
  for (const Event::Handler& handler : *event.Snapshot()) {
    try {
      handler.function(this, args);
    } catch (...) {
      engine::Debug::LogException(std::current_exception(), this);
    }
  }
}

}  // namespace cutscene
