#pragma once

#include <cstdint>

#include "luabind/lua_function.h"
#include "luabridge/component_to_lua.h"
#include "widgets/ui_tweener.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// The operations the widget-tween facades share, on the tween of kind Tween under a component handle.
// Every operation fails the call, changing nothing, when the handle names no tween of that kind; the
// failure text starts with Facade::kName. Setters only store: the object shows the change at the
// tween's next update or when it is played. Each facade publishes its own subset.
template <class Facade, class Tween>
class UITweenerToLua : public ComponentToLua<Tween> {
 public:
  // A number for the alpha tween, a vector for the others.
  using Value = decltype(Tween::from);

  static void SetFrom(int32_t comHandle, Value from);
  static void SetTo(int32_t comHandle, Value to);
  static void SetTime(int32_t comHandle, float time);
  static void SetDelay(int32_t comHandle, float time);
  static float GetDuration(int32_t comHandle);
  // Replaces every finish callback, those set with the content too, with one calling func without
  // arguments; nil leaves a callback that calls nothing.
  static void OnFinished(int32_t comHandle, const luabind::LuaFunction& func);
  static void PlayForward(int32_t comHandle);
  static void PlayReverse(int32_t comHandle);
  // From `from`, whichever way the tween played last.
  static void PlayForwardReset(int32_t comHandle);
  // Stored as given (1.5 stays 1.5), without moving the object.
  static void SetTweenFactor(int32_t comHandle, float rate);
  static float GetTweenFactor(int32_t comHandle);
  // The factor's change a second, negative while playing in reverse.
  static float GetAmountPerDelta(int32_t comHandle);
  // 0 once, 1 loop, 2 ping-pong; any other number is stored and plays once.
  static void SetPositionStyle(int32_t comHandle, int32_t style);
  // Non-zero: the tween runs on unscaled time.
  static void SetIsTimeScale(int32_t comHandle, int32_t flag);

 protected:
  static Tween& Require(int32_t comHandle, const char* operation) {
    return ComponentToLua<Tween>::RequireCom(comHandle, Facade::kName, operation);
  }
};

// Scripts set and play alpha tweens by component handle.
class TweenAlphaTolua : public UITweenerToLua<TweenAlphaTolua, widgets::TweenAlpha> {
 public:
  static constexpr const char* kName = "TweenAlphaTolua";

  // from = x, to = y, duration = z.
  static void SetFromAndToAndTime(int32_t comHandle, engine::Vector3 vector);

  static void Register(luabind::ClassRegistry& registry);
};

// Scripts set and play position tweens (local positions) by component handle.
class TweenPostionTolua : public UITweenerToLua<TweenPostionTolua, widgets::TweenPosition> {
 public:
  static constexpr const char* kName = "TweenPostionTolua";

  static void Register(luabind::ClassRegistry& registry);
};

// Scripts set and play rotation tweens (Euler angles in degrees) by component handle.
class TweenRotationTolua : public UITweenerToLua<TweenRotationTolua, widgets::TweenRotation> {
 public:
  static constexpr const char* kName = "TweenRotationTolua";

  static void Register(luabind::ClassRegistry& registry);
};

// Scripts set and play scale tweens (local scales) by component handle.
class TweenScaleTolua : public UITweenerToLua<TweenScaleTolua, widgets::TweenScale> {
 public:
  static constexpr const char* kName = "TweenScaleTolua";

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
