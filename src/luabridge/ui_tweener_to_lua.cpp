/*
 * Implements the tween operations once as a template and publishes a chosen subset of them to Lua
 * for alpha, position, rotation and scale tweens. A call resolves its component handle through
 * Require, then writes a field of the tween or forwards to one of its methods; the tween itself
 * holds the state. Because the template bodies live in this source file, the explicit
 * instantiations below are what let other sources link against them. The four classes are
 * registered together during static initialisation.
 */
#include "luabridge/ui_tweener_to_lua.h"

#include "luabind/class_registry.h"
#include "luabridge/lua_callback.h"
#include "luabridge/to_lua_accelerator.h"

namespace BrumelFramework {

// The end points are stored independently: no check compares from with to, and the tween is not
// restarted.
template <class Facade, class Tween>
void UITweenerToLua<Facade, Tween>::SetFrom(int32_t comHandle, Value from) {
  Require(comHandle, "SetFrom").from = from;
}

template <class Facade, class Tween>
void UITweenerToLua<Facade, Tween>::SetTo(int32_t comHandle, Value to) {
  Require(comHandle, "SetTo").to = to;
}

// The number goes into the duration unchanged, with no range check, and GetDuration reads the same
// field back.
template <class Facade, class Tween>
void UITweenerToLua<Facade, Tween>::SetTime(int32_t comHandle, float time) {
  Require(comHandle, "SetTime").duration = time;
}

template <class Facade, class Tween>
void UITweenerToLua<Facade, Tween>::SetDelay(int32_t comHandle, float time) {
  Require(comHandle, "SetDelay").delay = time;
}

template <class Facade, class Tween>
float UITweenerToLua<Facade, Tween>::GetDuration(int32_t comHandle) {
  return Require(comHandle, "GetDuration").duration;
}

// The handle is resolved before the callback is built, so a call that fails leaves the existing
// finish callbacks in place.
template <class Facade, class Tween>
void UITweenerToLua<Facade, Tween>::OnFinished(int32_t comHandle, const luabind::LuaFunction& func) {
  Require(comHandle, "OnFinished").onFinished.Set(LuaCallback(func));
}

// Makes no reset of its own; PlayForwardReset is the variant that also rewinds.
template <class Facade, class Tween>
void UITweenerToLua<Facade, Tween>::PlayForward(int32_t comHandle) {
  Require(comHandle, "PlayForward").PlayForward();
}

template <class Facade, class Tween>
void UITweenerToLua<Facade, Tween>::PlayReverse(int32_t comHandle) {
  Require(comHandle, "PlayReverse").PlayReverse();
}

// Resolves the handle once and keeps the reference, so both steps act on the same tween.
template <class Facade, class Tween>
void UITweenerToLua<Facade, Tween>::PlayForwardReset(int32_t comHandle) {
  Tween& tween = Require(comHandle, "PlayForwardReset");
  // Turned forward before the reset, which puts the factor at the start of the current direction:
  // after a reverse play that would be `to`, and the tween would finish at once.
  tween.PlayForward();
  tween.ResetToBeginning();
}

template <class Facade, class Tween>
void UITweenerToLua<Facade, Tween>::SetTweenFactor(int32_t comHandle, float rate) {
  Require(comHandle, "SetTweenFactor").SetTweenFactor(rate);
}

template <class Facade, class Tween>
float UITweenerToLua<Facade, Tween>::GetTweenFactor(int32_t comHandle) {
  return Require(comHandle, "GetTweenFactor").tweenFactor();
}

template <class Facade, class Tween>
float UITweenerToLua<Facade, Tween>::GetAmountPerDelta(int32_t comHandle) {
  return Require(comHandle, "GetAmountPerDelta").amountPerDelta();
}

// The cast has no range check: 1 selects looping, while 7 is stored although it matches no named
// style.
template <class Facade, class Tween>
void UITweenerToLua<Facade, Tween>::SetPositionStyle(int32_t comHandle, int32_t style) {
  Require(comHandle, "SetPositionStyle").style = static_cast<widgets::UITweener::Style>(style);
}

// Mind the sense of the flag: it lands in ignoreTimeScale, so 1 detaches the tween from the time
// scale and 0 makes it follow the scale.
template <class Facade, class Tween>
void UITweenerToLua<Facade, Tween>::SetIsTimeScale(int32_t comHandle, int32_t flag) {
  Require(comHandle, "SetIsTimeScale").ignoreTimeScale = ToLuaAccelerator::intToBool(flag);
}

// An explicit instantiation compiles every member for that tween kind, including those its facade
// does not publish, so a tween type must offer all the fields and methods used above. A new facade
// needs its own line here as well as a Register function.
template class UITweenerToLua<TweenAlphaTolua, widgets::TweenAlpha>;
template class UITweenerToLua<TweenPostionTolua, widgets::TweenPosition>;
template class UITweenerToLua<TweenRotationTolua, widgets::TweenRotation>;
template class UITweenerToLua<TweenScaleTolua, widgets::TweenScale>;

// Packs three numbers into one vector to set up a fade in a single script call: (0, 1, 0.5) fades
// from 0 to 1 with a duration of 0.5. The handle is resolved first, so a failed call changes none
// of the three fields.
void TweenAlphaTolua::SetFromAndToAndTime(int32_t comHandle, engine::Vector3 vector) {
  widgets::TweenAlpha& tween = Require(comHandle, "SetFromAndToAndTime");
  tween.from = vector.x;
  tween.to = vector.y;
  tween.duration = vector.z;
}

// Scripts set the end points and duration of an alpha tween through SetFromAndToAndTime alone; the
// separate setters are inherited but not published here.
void TweenAlphaTolua::Register(luabind::ClassRegistry& registry) {
  using T = TweenAlphaTolua;
  registry.StaticClass("BrumelFramework.TweenAlphaTolua")
      .Function("SetFromAndToAndTime", &T::SetFromAndToAndTime)
      .Function("OnFinished", &T::OnFinished)
      .Function("PlayForward", &T::PlayForward)
      .Function("PlayForwardReset", &T::PlayForwardReset)
      .Function("PlayReverse", &T::PlayReverse);
}

// Publishes the whole shared set, which makes this the one facade whose scripts can read or set
// the factor, the style and the time-scale flag.
void TweenPostionTolua::Register(luabind::ClassRegistry& registry) {
  using T = TweenPostionTolua;
  registry.StaticClass("BrumelFramework.TweenPostionTolua")
      .Function("SetFrom", &T::SetFrom)
      .Function("SetTo", &T::SetTo)
      .Function("SetTime", &T::SetTime)
      .Function("SetDelay", &T::SetDelay)
      .Function("OnFinished", &T::OnFinished)
      .Function("PlayForward", &T::PlayForward)
      .Function("PlayReverse", &T::PlayReverse)
      .Function("PlayForwardReset", &T::PlayForwardReset)
      .Function("GetDuration", &T::GetDuration)
      .Function("SetTweenFactor", &T::SetTweenFactor)
      .Function("GetTweenFactor", &T::GetTweenFactor)
      .Function("GetAmountPerDelta", &T::GetAmountPerDelta)
      .Function("SetPositionStyle", &T::SetPositionStyle)
      .Function("SetIsTimeScale", &T::SetIsTimeScale);
}

// PlayForwardReset is not published for rotation, so a script has no single call that rewinds and
// plays this kind.
void TweenRotationTolua::Register(luabind::ClassRegistry& registry) {
  using T = TweenRotationTolua;
  registry.StaticClass("BrumelFramework.TweenRotationTolua")
      .Function("SetFrom", &T::SetFrom)
      .Function("SetTo", &T::SetTo)
      .Function("SetTime", &T::SetTime)
      .Function("SetDelay", &T::SetDelay)
      .Function("OnFinished", &T::OnFinished)
      .Function("PlayForward", &T::PlayForward)
      .Function("PlayReverse", &T::PlayReverse);
}

// Offers what the rotation facade does, plus PlayForwardReset.
void TweenScaleTolua::Register(luabind::ClassRegistry& registry) {
  using T = TweenScaleTolua;
  registry.StaticClass("BrumelFramework.TweenScaleTolua")
      .Function("SetFrom", &T::SetFrom)
      .Function("SetTo", &T::SetTo)
      .Function("SetTime", &T::SetTime)
      .Function("SetDelay", &T::SetDelay)
      .Function("OnFinished", &T::OnFinished)
      .Function("PlayForward", &T::PlayForward)
      .Function("PlayReverse", &T::PlayReverse)
      .Function("PlayForwardReset", &T::PlayForwardReset);
}

namespace {

// A facade left out of this list would still compile, but scripts could not find it.
const bool kRegistered = [] {
  luabind::ClassRegistry& registry = luabind::ClassRegistry::Instance();
  TweenAlphaTolua::Register(registry);
  TweenPostionTolua::Register(registry);
  TweenRotationTolua::Register(registry);
  TweenScaleTolua::Register(registry);
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
