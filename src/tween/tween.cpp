/*
 * Turns calls on a tween handle into reads and writes of the manager's record for it. The record
 * is looked up again on each call by slot and serial, so a handle whose tween is gone falls
 * through and returns itself unchanged. Calls that set the tween moving or complete it go through
 * FindUsable, which first kills a tween whose target has vanished; pausing and the setters use
 * plain Find. The calls that can write a value here hold a Busy meanwhile, so that no slot is
 * freed under the record in use.
 */
#include "tween/tween.h"

#include <utility>

#include "tween/tween_manager.h"

namespace tween {
namespace {

TweenManager& Manager() { return TweenManager::Instance(); }

}  // namespace

bool Tween::IsActive() const { return Manager().Find(*this) != nullptr; }

bool Tween::IsPlaying() const {
  const TweenManager::Record* record = Manager().Find(*this);
  return record && record->playing;
}

bool Tween::IsComplete() const {
  const TweenManager::Record* record = Manager().Find(*this);
  return record && record->complete;
}

Tween& Tween::Play() {
  TweenManager::Record* record = Manager().FindUsable(*this);
  // Backwards, a tween at elapsed 0 has nowhere left to go and stays paused; forwards, a completed
  // one does. Restart gets either moving again.
  if (record && !record->playing && (record->backwards ? record->elapsed > 0.0f : !record->complete)) {
    record->playing = true;
  }
  return *this;
}

Tween& Tween::Pause() {
  if (TweenManager::Record* record = Manager().Find(*this)) record->playing = false;
  return *this;
}

Tween& Tween::Restart() {
  TweenManager& manager = Manager();
  TweenManager::Record* record = manager.FindUsable(*this);
  if (!record) return *this;
  record->backwards = false;
  // Clearing this inside a complete callback is what saves the tween from the auto-kill that
  // follows the callback.
  record->complete = false;
  record->elapsed = 0.0f;
  record->playing = true;
  // Before the first step no start has been read, so there is nothing to write back. playedOnce is
  // left alone, so a restart does not run the start callback again.
  if (record->startRead) {
    TweenManager::Busy busy(manager);
    record->value->ApplyStart();
  }
  return *this;
}

Tween& Tween::PlayBackwards() {
  if (TweenManager::Record* record = Manager().FindUsable(*this)) {
    record->backwards = true;
    record->complete = false;
    record->playing = true;
  }
  return *this;
}

void Tween::Kill(bool complete) {
  TweenManager& manager = Manager();
  // With complete, a tween whose target is gone is killed inside FindUsable without completing,
  // and nothing is left to do here.
  TweenManager::Record* record = complete ? manager.FindUsable(*this) : manager.Find(*this);
  if (!record) return;
  if (complete && !record->complete) {
    TweenManager::Busy busy(manager);
    manager.Complete(*record);
  }
  // Completing may already have auto-killed the record; the manager's Kill then returns at once,
  // so the kill callback does not run twice. A tween restarted by its complete callback is still
  // killed here.
  manager.Kill(*record);
  manager.Compact();
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (TweenManager::Record* record = Manager().Find(*this)) record->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude) {
  if (TweenManager::Record* record = Manager().Find(*this)) {
    record->ease = ease;
    record->overshoot = overshootOrAmplitude;
  }
  return *this;
}

Tween& Tween::SetEase(const engine::AnimationCurve& curve) {
  if (TweenManager::Record* record = Manager().Find(*this)) {
    // The curve stays stored if a named ease is set later, but is consulted only while the ease is
    // Unset or Custom.
    record->curve = curve;
    record->ease = Ease::Custom;
  }
  return *this;
}

Tween& Tween::SetTarget(engine::Object* target) {
  // Goes through the manager because two flags derived from the target must change along with it.
  if (TweenManager::Record* record = Manager().Find(*this)) TweenManager::SetTarget(*record, target);
  return *this;
}

Tween& Tween::OnStart(Callback callback) {
  if (TweenManager::Record* record = Manager().Find(*this)) record->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(Callback callback) {
  if (TweenManager::Record* record = Manager().Find(*this)) record->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(Callback callback) {
  if (TweenManager::Record* record = Manager().Find(*this)) record->onKill = std::move(callback);
  return *this;
}

}  // namespace tween
