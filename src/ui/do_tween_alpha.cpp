/*
 * Fades a widget or sprite between two alpha values. Both play methods pass their ends in playing
 * order to RunStyle, which hands the looping styles to the base class and keeps a single stored
 * tween for Once. Reads and writes go through target(), which looks for the components on first
 * use and is asked again at each access, so a destroyed one is noticed.
 */
#include "ui/do_tween_alpha.h"

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/math/color.h"
#include "tween/shortcuts.h"

namespace Vesk {

namespace {

void DescribeDoTweenAlpha(engine::TypeBuilder<DoTweenAlpha>& type) {
  type.Field("StartAlpha", &DoTweenAlpha::StartAlpha)
      .Field("EndAlpha", &DoTweenAlpha::EndAlpha)
      .Field("durtion", &DoTweenAlpha::durtion);
}

}  // namespace

ENGINE_DEFINE_TYPE(DoTweenAlpha, "Vesk.DoTweenAlpha", &DescribeDoTweenAlpha)

void DoTweenAlpha::PlayForward() {
  isPlayForward = true;
  RunStyle(StartAlpha, EndAlpha);
}

void DoTweenAlpha::PlayReverse() {
  isPlayForward = false;
  RunStyle(EndAlpha, StartAlpha);
}

float DoTweenAlpha::value() {
  widgets::UIWidget* widget = target();
  return widget ? widget->color().a : 0.0f;
}

void DoTweenAlpha::set_value(float alpha) {
  widgets::UIWidget* widget = target();
  if (!widget) return;
  engine::Color color = widget->color();
  color.a = alpha;
  widget->set_color(color);
}

widgets::UIWidget* DoTweenAlpha::target() {
  FindTarget();
  if (mWidget) return mWidget.get();
  return mSprite.get();
}

void DoTweenAlpha::FindTarget() {
  if (mCached) return;
  // Set before the search, so the search runs once; a widget or sprite added later by other code
  // is not picked up.
  mCached = true;
  mWidget = GetComponent<widgets::UIWidget>();
  mSprite = GetComponent<widgets::UISprite>();
  if (mWidget || mSprite) return;
  engine::Debug::LogError("没找到可控制透明值的组件", this);
  gameObject()->AddComponent<widgets::UIWidget>();
  mWidget = GetComponent<widgets::UIWidget>();
  mSprite = GetComponent<widgets::UISprite>();
}

void DoTweenAlpha::RunStyle(float a, float b) {
  FindTarget();
  if (style == Style::Once) {
    OneShot(a, b);
    return;
  }
  // The passes run from tweens targeting this component, so it exists whenever they are called.
  Passes<float> passes{[this](float alpha) { set_value(alpha); },
                       [this](float end) { return AlphaTween(end); }, true};
  RunLooping(passes, a, b);
}

void DoTweenAlpha::OneShot(float a, float b) {
  // A stored tween ignores a and b. After a first forward play from 0 to 1, a reverse play runs
  // that same tween back towards 0, and alphas changed in between do not reach it.
  if (mTweener.IsSet()) {
    if (isPlayForward) {
      mTweener.Restart();
    } else {
      mTweener.PlayBackwards();
    }
    return;
  }
  if (!target()) return;
  // The tween is given only its end, so the start must be written first.
  set_value(a);
  mTweener = AlphaTween(b);
  SetUpOneShot(mTweener);
}

tween::Tween DoTweenAlpha::AlphaTween(float end) {
  return tween::ToAlpha(
      this,
      [this] {
        widgets::UIWidget* widget = target();
        return widget ? widget->color() : engine::Color::clear;
      },
      [this](const engine::Color& color) {
        if (widgets::UIWidget* widget = target()) widget->set_color(color);
      },
      end, durtion);
}

}  // namespace Vesk
