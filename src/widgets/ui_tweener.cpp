/*
 * Moves a factor between 0 and 1 frame by frame and hands it to the OnUpdate of a concrete tween,
 * which blends its two end values and writes the result to its object. Play sets the direction and
 * enables the tween, and Update does the stepping. Both Update and ResetToBeginning show values
 * through Sample, so OnUpdate gets a factor within 0 to 1.
 */
#include "widgets/ui_tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_widget.h"

namespace widgets {

namespace {

void DescribeUITweener(engine::TypeBuilder<UITweener>& type) {
  type.Field("style", &UITweener::style)
      .Field("delay", &UITweener::delay)
      .Field("duration", &UITweener::duration)
      .Field("ignoreTimeScale", &UITweener::ignoreTimeScale);
}

template <class T>
void DescribeTween(engine::TypeBuilder<T>& type) {
  type.Field("from", &T::from).Field("to", &T::to);
}

float Lerp(float from, float to, float t) { return from + (to - from) * t; }

engine::Vector3 Lerp(engine::Vector3 from, engine::Vector3 to, float t) { return from + (to - from) * t; }

}  // namespace

void UITweener::set_tweenFactor(float factor) {
  if (!std::isnan(factor)) factor_ = std::clamp(factor, 0.0f, 1.0f);
}

float UITweener::amountPerDelta() const {
  return duration > 0.0f ? direction_ / duration : direction_ * kInstantAmountPerDelta;
}

void UITweener::Play(bool forward) {
  direction_ = forward ? 1.0f : -1.0f;
  set_enabled(true);
}

void UITweener::ResetToBeginning() {
  // Makes the next update compute a new start time, so the delay is waited out again.
  started_ = false;
  factor_ = direction_ < 0.0f ? 1.0f : 0.0f;
  Sample(factor_, false);
}

void UITweener::Sample(float factor, bool isFinished) {
  OnUpdate(std::isnan(factor) ? 0.0f : std::clamp(factor, 0.0f, 1.0f), isFinished);
}

void UITweener::Update() {
  const float now = ignoreTimeScale ? engine::Time::unscaledTime() : engine::Time::time();
  const float delta = ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
  // The start time is taken at the first update, on the clock the tween runs by. With a delay of 0
  // the same update already moves the factor.
  if (!started_) {
    started_ = true;
    startTime_ = now + delay;
  }
  if (now < startTime_) return;

  // Without a positive duration the step is a whole 1 or -1, whatever the frame's delta, so even a
  // delta of 0 reaches the end.
  factor_ += duration > 0.0f ? amountPerDelta() * delta : direction_;
  if (style == Style::Loop) {
    // Subtracting the floor wraps both ways: 1.25 becomes 0.25, and -0.25 becomes 0.75.
    if (factor_ > 1.0f || factor_ < 0.0f) factor_ -= std::floor(factor_);
  } else if (style == Style::PingPong) {
    if (factor_ > 1.0f) {
      // The overshoot is played back from the end: 1.25 becomes 0.75. Below 0 the sign is dropped
      // instead, so -0.25 becomes 0.25.
      factor_ = 1.0f - (factor_ - std::floor(factor_));
      direction_ = -direction_;
    } else if (factor_ < 0.0f) {
      factor_ = -factor_;
      factor_ -= std::floor(factor_);
      direction_ = -direction_;
    }
  } else if (direction_ > 0.0f ? factor_ >= 1.0f : factor_ <= 0.0f) {
    factor_ = std::clamp(factor_, 0.0f, 1.0f);
    Sample(factor_, true);
    // Disabling comes before the callbacks, so one that calls Play leaves the tween enabled.
    set_enabled(false);
    onFinished.Run(this);
    return;
  }
  Sample(factor_, false);
}

void TweenAlpha::OnUpdate(float factor, bool /*isFinished*/) {
  const float alpha = Lerp(from, to, factor);
  if (UIWidget* widget = GetComponent<UIWidget>()) {
    widget->set_alpha(alpha);
  } else if (UIPanel* panel = GetComponent<UIPanel>()) {
    panel->set_alpha(alpha);
  }
}

void TweenPosition::OnUpdate(float factor, bool /*isFinished*/) {
  transform()->set_localPosition(Lerp(from, to, factor));
}

void TweenRotation::OnUpdate(float factor, bool /*isFinished*/) {
  transform()->set_localEulerAngles(Lerp(from, to, factor));
}

void TweenScale::OnUpdate(float factor, bool /*isFinished*/) {
  transform()->set_localScale(Lerp(from, to, factor));
}

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::UITweener, "UITweener", &widgets::DescribeUITweener)
ENGINE_DEFINE_TYPE(widgets::TweenAlpha, "TweenAlpha", &widgets::DescribeTween<widgets::TweenAlpha>)
ENGINE_DEFINE_TYPE(widgets::TweenPosition, "TweenPosition", &widgets::DescribeTween<widgets::TweenPosition>)
ENGINE_DEFINE_TYPE(widgets::TweenRotation, "TweenRotation", &widgets::DescribeTween<widgets::TweenRotation>)
ENGINE_DEFINE_TYPE(widgets::TweenScale, "TweenScale", &widgets::DescribeTween<widgets::TweenScale>)
