#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/animation_curve.h"
#include "tween/tween_enums.h"

namespace engine {
class Object;
}

namespace tween {

// A handle on a tween of the manager. It stays safe after the tween is gone: on a killed tween every
// operation does nothing and IsActive is false, and a slot used again never answers an old handle.
// A new tween plays at once, auto-kills when it completes and eases as kDefaultEase. Main thread only.
class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;

  // Whether the handle was ever given a tween (alive or not).
  bool IsSet() const { return serial_ != 0; }
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;

  // Resumes a paused tween that has somewhere to go in its direction.
  Tween& Play();
  Tween& Pause();
  // Back to the start value and playing forward.
  Tween& Restart();
  // Plays towards the start from where the tween stands; reaching it pauses the tween without
  // completing it.
  Tween& PlayBackwards();
  // Kills the tween; with complete, it first jumps to its end and completes (unless it already had).
  void Kill(bool complete = false);

  Tween& SetAutoKill(bool autoKill);
  Tween& SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot);
  // Eases by the curve at the elapsed fraction (ease Custom).
  Tween& SetEase(const engine::AnimationCurve& curve);
  // The object whose destruction kills the tween at its next step, without completing; none keeps
  // the tween independent of every object.
  Tween& SetTarget(engine::Object* target);

  // The start callback runs at the first step that plays the tween, the complete callback each time
  // it completes (after its end value is set), the kill callback once, when it is killed; the start
  // and complete callbacks run only while the target exists. One that throws is logged, and the
  // tween goes on as if it returned.
  Tween& OnStart(Callback callback);
  Tween& OnComplete(Callback callback);
  Tween& OnKill(Callback callback);

  friend bool operator==(const Tween&, const Tween&) = default;

 private:
  friend class TweenManager;
  Tween(uint32_t slot, uint64_t serial) : slot_(slot), serial_(serial) {}

  uint32_t slot_ = 0;
  uint64_t serial_ = 0;
};

}  // namespace tween
