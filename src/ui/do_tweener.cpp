/*
 * Runs what the tween components share: optional play on start, set-up of one-shot tweens, and
 * looping by chaining passes, where the completion of one starts the next. Looping passes are not
 * kept in mTweener, so Kill, Play and ReStart do not reach them, and they do not call the Lua
 * function. Completion callbacks must test their reference to the component before using passes,
 * whose functions may capture the bare component pointer.
 */
#include "ui/do_tweener.h"

#include <utility>

#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"

namespace {

void DescribeDoTweener(engine::TypeBuilder<DoTweener>& type) {
  type.Field("animTime", &DoTweener::animTime)
      .Field("isStartRun", &DoTweener::isStartRun)
      .Field("isAutoKill", &DoTweener::isAutoKill)
      .Field("isStartPause", &DoTweener::isStartPause)
      .Field("style", &DoTweener::style)
      .Field("ease", &DoTweener::ease)
      .Field("rotateMode", &DoTweener::rotateMode)
      .Field("overshoot", &DoTweener::overshoot)
      .Field("animationCurve", &DoTweener::animationCurve);
}

}  // namespace

ENGINE_DEFINE_TYPE(DoTweener, "DoTweener", &DescribeDoTweener)

void DoTweener::Start() {
  if (isStartRun) PlayForward();
}

void DoTweener::OnDestroy() {
  mTweener.Kill();
  mTweener = {};
}

void DoTweener::Kill(bool complete) {
  mTweener.Kill(complete);
  mTweener = {};
}

void DoTweener::SetUpOneShot(tween::Tween& tween) {
  tween.SetTarget(this).SetAutoKill(isAutoKill);
  // With both flags set the tween plays, since Play follows Pause.
  if (isStartPause) tween.Pause();
  if (isStartRun) tween.Play();
  tween.OnComplete([self = engine::Ref<DoTweener>(this)] {
    if (self) self->CallFunc();
  });
}

void DoTweener::CallFunc() const {
  // A copy: the function may replace the component's own while it runs.
  const luabind::LuaFunction call = func;
  call.Call();
}

void DoTweener::Chain(tween::Tween pass, tween::Tween::Callback next) {
  pass.SetTarget(this);
  if (next) pass.OnComplete(std::move(next));
}

template <class V>
void DoTweener::RunLooping(const Passes<V>& passes, V a, V b) {
  switch (style) {
    case Style::Loop:
      Loop(passes, a, b);
      return;
    case Style::Repeatedly:
      Repeatedly(passes, a, b);
      return;
    case Style::PingPong:
      PingPong(passes, a, b);
      return;
    case Style::Once:
      return;
  }
}

// Every pass starts from a.
template <class V>
void DoTweener::Loop(const Passes<V>& passes, V a, V b) {
  passes.set(a);
  Chain(passes.tweenTo(b), [self = engine::Ref<DoTweener>(this), passes, a, b] {
    if (self) self->Loop(passes, a, b);
  });
}

// There and back once.
template <class V>
void DoTweener::Repeatedly(const Passes<V>& passes, V a, V b) {
  // Without this write the first pass leaves from the current value but the second still returns
  // to a: at 30, with a 0 and b 90, the value goes 30, 90, 0.
  if (passes.repeatedlySetsStart) passes.set(a);
  Chain(passes.tweenTo(b), [self = engine::Ref<DoTweener>(this), passes, a] {
    if (self) self->Chain(passes.tweenTo(a), nullptr);
  });
}

// From the current value to b, then back and forth for ever.
template <class V>
void DoTweener::PingPong(const Passes<V>& passes, V a, V b) {
  Chain(passes.tweenTo(b), [self = engine::Ref<DoTweener>(this), passes, a, b] {
    // The swapped ends reverse the next pass: 0 to 1 is followed by 1 to 0.
    if (self) self->PingPong(passes, b, a);
  });
}

// The templates are defined in this file, so a member with another value type needs its own line
// here to link.
template void DoTweener::RunLooping<float>(const Passes<float>&, float, float);
template void DoTweener::RunLooping<engine::Vector3>(const Passes<engine::Vector3>&, engine::Vector3,
                                                     engine::Vector3);
