#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/animation_curve.h"
#include "engine/core/behaviour.h"
#include "luabind/lua_function.h"
#include "tween/tween.h"
#include "tween/tween_enums.h"

// The base of the components that animate one value of their object through the tweening package: the
// settings that designers put on the component, the stored one-shot tween and the Lua function called
// when a one-shot pass completes. Every tween a member makes has the member as its target, so once the
// component or its object is destroyed the tweens it left (the reverse one-shot, the looping passes)
// are killed at their next step without completing.
class DoTweener : public engine::Behaviour {
  ENGINE_OBJECT(DoTweener, engine::Behaviour)

 public:
  enum class Style : int32_t { Once = 0, Loop = 1, Repeatedly = 2, PingPong = 3 };

  // Saved fields.
  float animTime = 1.0f;  // seconds, for the position, rotation and scale tweens
  bool isStartRun = false;
  bool isAutoKill = false;
  bool isStartPause = false;
  Style style = Style::Once;
  tween::Ease ease = tween::Ease::Unset;  // Unset: animationCurve; used by the position's forward one-shot
  tween::RotateMode rotateMode = tween::RotateMode::Fast;  // the rotation's forward one-shot
  float overshoot = 0.70158f;
  engine::AnimationCurve animationCurve{{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}};

  // Run the style from the start value to the end value, or back.
  virtual void PlayForward() {}
  virtual void PlayReverse() {}
  // Store the current value as the start or end value.
  virtual void StartValue() {}
  virtual void EndValue() {}

  // Resumes, or restarts from its beginning, the stored one-shot tween.
  void Play() { mTweener.Play(); }
  void ReStart() { mTweener.Restart(); }
  void SetIsAutoKill(bool autoKill) { isAutoKill = autoKill; }
  // The Lua function called, without arguments, each time a one-shot pass completes.
  void SetCompleteCallBack(luabind::LuaFunction function) { func = std::move(function); }
  // Kills the stored one-shot tween, completing it first when complete, and forgets it; the reverse
  // one-shot of the transform tweens is kept.
  void Kill(bool complete);

  const tween::Tween& tweener() const { return mTweener; }

 protected:
  // What the looping styles need of a member for its value of type V.
  template <class V>
  struct Passes {
    std::function<void(V)> set;              // writes the value at once
    std::function<tween::Tween(V)> tweenTo;  // a pass from the current value to V, default ease
    bool repeatedlySetsStart = true;         // Repeatedly begins by writing its start value
  };

  DoTweener() = default;

  void Start() override;
  void OnDestroy() override;

  // Gives a one-shot tween this component just made its target, its auto-kill, pause and play
  // settings, and the Lua function as its completion.
  void SetUpOneShot(tween::Tween& tween);
  // Loop, Repeatedly and PingPong from a to b; Once and unknown styles do nothing here.
  template <class V>
  void RunLooping(const Passes<V>& passes, V a, V b);

  tween::Tween mTweener;  // the one-shot tween (forward, or both directions on the alpha tween)
  bool isPlayForward = true;
  luabind::LuaFunction func;

 private:
  template <class V>
  void Loop(const Passes<V>& passes, V a, V b);
  template <class V>
  void Repeatedly(const Passes<V>& passes, V a, V b);
  template <class V>
  void PingPong(const Passes<V>& passes, V a, V b);
  // Targets the pass at this component and runs next when it completes.
  void Chain(tween::Tween pass, tween::Tween::Callback next);
  void CallFunc() const;
};
