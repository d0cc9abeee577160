#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/animation_curve.h"
#include "engine/core/ref.h"
#include "tween/tween.h"
#include "tween/tween_value.h"

namespace tween {

// Holds the live tweens and steps them once a frame, after the behaviours' updates, on the engine's
// scaled delta (docs/running.md), in the order they were made. A tween made before the step takes that
// frame's delta; one made during the step (from a callback) first moves in the next frame, so no tween
// completes inside the call that made it. Main thread only.
class TweenManager {
 public:
  // The manager, which hooks its step into the engine's frame when first asked for.
  static TweenManager& Instance();

  // A new tween of the value from its start to its end over duration seconds (0 or less, or not a
  // number: the end value at its first step), playing; target as for Tween::SetTarget.
  Tween Add(std::unique_ptr<TweenValue> value, engine::Object* target, float duration);

  // One frame of the tweens; the engine's frame calls it.
  void Step(float deltaTime);

  // Kills every tween without completing it; only the kill callbacks run.
  void KillAll();
  // Kills every tween as KillAll does and lets go of the slots kept for reuse; the manager stays usable.
  void Clear();

  int activeCount() const;

 private:
  friend class Tween;

  // What the step reads comes first, so a tween's step mostly stays within one cache line.
  struct Record {
    std::unique_ptr<TweenValue> value;
    engine::Ref<engine::Object> target;
    float elapsed = 0.0f;
    float duration = 0.0f;
    float rate = 0.0f;  // 1 / duration: the elapsed fraction per second
    float overshoot = kDefaultOvershoot;
    Ease ease = Ease::Unset;
    bool alive = false;
    bool playing = false;
    bool backwards = false;
    bool hasTarget = false;
    bool valueOnTarget = false;  // the value lives on the target: the target's check covers it
    bool startRead = false;      // the value has read its start
    bool playedOnce = false;     // a step has played the tween (its start callback ran)
    bool complete = false;
    bool autoKill = true;
    uint32_t slot = 0;
    uint64_t serial = 0;  // 0: the slot is free
    std::optional<engine::AnimationCurve> curve;
    Tween::Callback onStart;
    Tween::Callback onComplete;
    Tween::Callback onKill;
  };

  // Counts the calls into user code on the stack: slots are let go of only when there are none.
  class Busy {
   public:
    explicit Busy(TweenManager& manager) : manager_(manager) { ++manager_.busy_; }
    ~Busy() { --manager_.busy_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    TweenManager& manager_;
  };

  TweenManager();

  // The live record of the handle, or nullptr.
  Record* Find(const Tween& tween);
  // The live record of the handle whose target still exists; a record whose target is gone is killed.
  Record* FindUsable(const Tween& tween);
  bool TargetAlive(const Record& record) const;
  static void SetTarget(Record& record, engine::Object* target);

  void Advance(Record& record, float deltaTime);
  void Complete(Record& record);
  // Reads the start value before the tween's first step moves it.
  void EnsureStarted(Record& record);
  float Progress(const Record& record, float fraction) const;
  void Kill(Record& record);
  void Run(const Record& record, const Tween::Callback& callback);

  // Drops the killed tweens from the step order and frees their slots; after Clear, also lets go of
  // the free slots once no tween is live. Waits while user code is on the stack.
  void Compact();

  std::deque<Record> slots_;  // stable: records never move, so the step order can point at them
  std::vector<Record*> order_;
  std::vector<uint32_t> free_;
  uint64_t nextSerial_ = 1;
  int busy_ = 0;
  bool needsCompact_ = false;
  bool releasePending_ = false;
};

}  // namespace tween
