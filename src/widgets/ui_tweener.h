#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/math/vector3.h"
#include "widgets/ui_callbacks.h"

namespace widgets {

// The base of the widget package's tweens, which move one value of their object from `from` to `to`
// as their factor goes from 0 to 1, linearly. Each update of an enabled tween, once its delay has
// passed since its first update (or since ResetToBeginning), adds amountPerDelta() times the frame's
// delta (unscaled when `ignoreTimeScale`) to the factor, then samples the value:
// - once (and any style number but 1 and 2): at the end of its direction the factor is clamped to 0
//   to 1, sampled, and the tween disables itself and runs onFinished;
// - loop: the factor wraps around within 0 to 1, either way;
// - ping-pong: past an end it bounces back and the direction turns.
// A duration of 0 or less goes the whole way at the first update.
class UITweener : public engine::Behaviour {
  ENGINE_OBJECT(UITweener, engine::Behaviour)

 public:
  enum class Style : int32_t { Once = 0, Loop = 1, PingPong = 2 };
  // What amountPerDelta reads without a positive duration.
  static constexpr float kInstantAmountPerDelta = 1000.0f;

  // Saved fields.
  Style style = Style::Once;
  float delay = 0.0f;
  float duration = 1.0f;
  bool ignoreTimeScale = true;

  UICallbacks onFinished;

  float tweenFactor() const { return factor_; }
  // Clamped to 0 to 1; NaN changes nothing.
  void set_tweenFactor(float factor);
  // Stores the factor as given, sampling nothing; the tween goes on from it at its next update.
  void SetTweenFactor(float factor) { factor_ = factor; }
  // The factor's change a second: 1 / duration, negative while playing in reverse.
  float amountPerDelta() const;

  // Plays toward `to` (forward) or `from` from the current factor: sets the direction and enables.
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Puts the factor at the start of the current direction (0 forward, 1 in reverse) and samples it;
  // the delay starts again at the next update.
  void ResetToBeginning();
  // Shows the value at the factor, clamped to 0 to 1.
  void Sample(float factor, bool isFinished);

 protected:
  UITweener() = default;

  void Update() override;
  // Applies the value at the factor (0 to 1).
  virtual void OnUpdate(float factor, bool isFinished) = 0;

 private:
  float factor_ = 0.0f;
  float direction_ = 1.0f;
  float startTime_ = 0.0f;
  bool started_ = false;
};

// Tweens the alpha of the widget on its object, else of the panel on it.
class TweenAlpha : public UITweener {
  ENGINE_OBJECT(TweenAlpha, UITweener)

 public:
  // Saved fields.
  float from = 1.0f;
  float to = 1.0f;

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

// Tweens the local position.
class TweenPosition : public UITweener {
  ENGINE_OBJECT(TweenPosition, UITweener)

 public:
  // Saved fields.
  engine::Vector3 from;
  engine::Vector3 to;

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

// Tweens the local rotation through its Euler angles (degrees).
class TweenRotation : public UITweener {
  ENGINE_OBJECT(TweenRotation, UITweener)

 public:
  // Saved fields.
  engine::Vector3 from;
  engine::Vector3 to;

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

// Tweens the local scale.
class TweenScale : public UITweener {
  ENGINE_OBJECT(TweenScale, UITweener)

 public:
  // Saved fields.
  engine::Vector3 from = engine::Vector3::one;
  engine::Vector3 to = engine::Vector3::one;

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace widgets
