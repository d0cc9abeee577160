/*
 * Keeps tween records in reusable slots and advances them from a hook in the engine's update
 * phase. Add puts a record at the end of the step order; Step hands live, playing records to
 * Advance, which writes the eased value or passes to Complete at the end. Kill merely marks a
 * record dead and runs its callback, and Compact later removes it and frees its slot. Callbacks
 * may call back into the manager at nearly any point, so busy_ holds off both stepping and
 * compacting while they run, and state is set before a callback and checked again after it.
 */
#include "tween/tween_manager.h"

#include <exception>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/main_thread.h"
#include "engine/core/time.h"
#include "tween/ease.h"

namespace tween {

TweenManager& TweenManager::Instance() {
  // Never destroyed, like the engine whose frame holds its step.
  static TweenManager* manager = new TweenManager();
  return *manager;
}

TweenManager::TweenManager() {
  engine::Engine::Instance().AddPhaseHook(engine::FramePhase::Update,
                                          [this] { Step(engine::Time::deltaTime()); });
}

Tween TweenManager::Add(std::unique_ptr<TweenValue> value, engine::Object* target, float duration) {
  ENGINE_ASSERT_MAIN_THREAD("TweenManager::Add");
  uint32_t slot = 0;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Record& record = slots_[slot];
  record.slot = slot;
  // Serials are not reused, even after Clear, so an old handle to a recycled slot fails the
  // comparison in Find.
  record.serial = nextSerial_++;
  record.alive = true;
  record.playing = true;
  record.value = std::move(value);
  // Must follow the move of the value above, since SetTarget asks the record's value whether it is
  // bound to the target.
  SetTarget(record, target);
  // Not-a-number fails the comparison too and becomes 0. A duration of 0.5 gives a rate of 2; a
  // duration of 0 gives a rate of 0, avoiding the division.
  record.duration = duration > 0.0f ? duration : 0.0f;
  record.rate = duration > 0.0f ? 1.0f / duration : 0.0f;
  order_.push_back(&record);
  return Tween(slot, record.serial);
}

void TweenManager::Step(float deltaTime) {
  // A step asked for from within a callback is ignored, so tweens are not advanced twice.
  if (busy_ > 0) return;
  {
    Busy busy(*this);
    // Tweens made during the step are appended beyond count and wait for the next frame.
    const std::size_t count = order_.size();
    // Goes by index because a callback that adds a tween can reallocate order_, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
      Record& record = *order_[i];
      if (!record.alive) continue;
      // Checked ahead of playing, so a paused tween also dies with its target.
      if (!TargetAlive(record)) {
        Kill(record);
      } else if (record.playing) {
        Advance(record, deltaTime);
      }
    }
  }
  // Runs after the scope above has released its Busy; inside it, Compact would return without
  // doing anything.
  Compact();
}

void TweenManager::Advance(Record& record, float deltaTime) {
  // Most steps fall inside a started, forward tween.
  if (record.playedOnce && !record.backwards && record.elapsed + deltaTime < record.duration) {
    record.elapsed += deltaTime;
    record.value->Apply(Progress(record, record.elapsed * record.rate));
    return;
  }
  if (!record.playedOnce) {
    record.playedOnce = true;
    // The start is read before the start callback, so what the callback changes does not shift it.
    EnsureStarted(record);
    Run(record, record.onStart);
    // The callback may have killed or paused the tween, or, checked next, destroyed its target.
    // Direction is read after it, so a reversal there counts in this same step.
    if (!record.alive || !record.playing) return;
    if (!TargetAlive(record)) {
      Kill(record);
      return;
    }
  }
  if (record.backwards) {
    record.elapsed -= deltaTime;
    // Reaching the start leaves complete false, so neither the complete callback nor auto-kill
    // follows and the tween can be played again.
    if (record.elapsed <= 0.0f) {
      record.elapsed = 0.0f;
      record.playing = false;
      record.value->ApplyStart();
      return;
    }
  } else {
    record.elapsed += deltaTime;
    if (record.elapsed >= record.duration) {
      Complete(record);
      return;
    }
  }
  record.value->Apply(Progress(record, record.elapsed * record.rate));
}

void TweenManager::Complete(Record& record) {
  // Kill with complete can arrive before any step has read the start.
  EnsureStarted(record);
  // The state is settled before the value and the callback run, so a Restart or PlayBackwards made
  // by the callback is not overwritten.
  record.elapsed = record.duration;
  record.backwards = false;
  record.playing = false;
  record.complete = true;
  record.value->ApplyEnd();
  if (!TargetAlive(record)) {
    Kill(record);
    return;
  }
  Run(record, record.onComplete);
  // A complete callback that restarted or reversed the tween keeps it.
  if (record.alive && record.complete && record.autoKill) Kill(record);
}

void TweenManager::EnsureStarted(Record& record) {
  if (record.startRead) return;
  record.startRead = true;
  record.value->ReadStart();
}

float TweenManager::Progress(const Record& record, float fraction) const {
  if ((record.ease == Ease::Unset || record.ease == Ease::Custom) && record.curve) {
    return record.curve->Evaluate(fraction);
  }
  return Evaluate(record.ease, fraction, record.overshoot);
}

void TweenManager::Kill(Record& record) {
  if (!record.alive) return;
  // Marked dead before the callback runs, so a nested Kill does nothing and the handle already
  // reads as inactive.
  record.alive = false;
  record.playing = false;
  needsCompact_ = true;
  // Moved out so that it runs once, and cleared because a moved-from std::function holds an
  // unspecified value.
  Tween::Callback onKill = std::move(record.onKill);
  record.onKill = nullptr;
  Run(record, onKill);
}

// Runs a copy: the callback may replace or drop the record's own while it runs.
void TweenManager::Run(const Record& record, const Tween::Callback& callback) {
  if (!callback) return;
  Tween::Callback call = callback;
  // Released by its destructor even when the callback throws; a count left raised would stop
  // stepping for good.
  Busy busy(*this);
  try {
    call();
  } catch (...) {
    engine::Debug::LogException(std::current_exception(), record.target.get());
  }
}

bool TweenManager::TargetAlive(const Record& record) const {
  // hasTarget tells a tween that never had a target from one whose target was destroyed, as both
  // references read null.
  return (!record.hasTarget || record.target.get() != nullptr) &&
         (record.valueOnTarget || record.value->Alive());
}

void TweenManager::SetTarget(Record& record, engine::Object* target) {
  record.target = target;
  record.hasTarget = target != nullptr;
  record.valueOnTarget = target && record.value->BoundTo(target);
}

TweenManager::Record* TweenManager::Find(const Tween& tween) {
  // Clear can empty slots_, leaving old handles with slots beyond its end.
  if (tween.serial_ == 0 || tween.slot_ >= slots_.size()) return nullptr;
  Record& record = slots_[tween.slot_];
  return record.serial == tween.serial_ && record.alive ? &record : nullptr;
}

TweenManager::Record* TweenManager::FindUsable(const Tween& tween) {
  Record* record = Find(tween);
  if (record && !TargetAlive(*record)) {
    Kill(*record);
    return nullptr;
  }
  return record;
}

void TweenManager::KillAll() {
  // The count is fixed first, so tweens made by kill callbacks survive.
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) Kill(*order_[i]);
  Compact();
}

void TweenManager::Clear() {
  // Set before KillAll so that its Compact sees it, or a later one when Clear is called from a
  // callback.
  releasePending_ = true;
  KillAll();
}

void TweenManager::Compact() {
  if (busy_ > 0) return;
  if (needsCompact_) {
    needsCompact_ = false;
    std::size_t kept = 0;
    for (Record* record : order_) {
      // Survivors shift down in place and keep their order: live, dead, live becomes two entries.
      if (record->alive) {
        order_[kept++] = record;
        continue;
      }
      // Read before the reset below wipes it along with the serial, value and callbacks.
      const uint32_t slot = record->slot;
      *record = Record{};
      free_.push_back(slot);
    }
    order_.resize(kept);
  }
  if (releasePending_) {
    releasePending_ = false;
    // Live entries in order_ point into slots_, so the slots can go only when none remain.
    if (order_.empty()) {
      slots_.clear();
      slots_.shrink_to_fit();
      free_.clear();
      free_.shrink_to_fit();
    }
  }
}

int TweenManager::activeCount() const {
  int count = 0;
  for (const Record* record : order_) count += record->alive ? 1 : 0;
  return count;
}

}  // namespace tween
