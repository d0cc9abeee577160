#pragma once

#include <cstdint>

#include "luabind/lua_function.h"
#include "luabridge/component_to_lua.h"
#include "ui/do_tween_alpha.h"
#include "ui/do_tween_transform.h"

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// The scripts' hold on a tween component of kind T, by component handle. A handle that names no
// component of that kind does nothing; a flag is true only when it is 1.
template <class T>
class DoTweenerToLua : public BrumelFramework::ComponentToLua<T> {
 public:
  // The duration of the tweens made afterwards: durtion on the alpha tween, else animTime.
  static void SetTime(int32_t comHandle, float time);
  static void Play(int32_t comHandle);
  static void ReStart(int32_t comHandle);
  static void SetIsAutoKill(int32_t comHandle, int32_t flag);
  static void SetCompleteCallBack(int32_t comHandle, const luabind::LuaFunction& function);
  static void PlayForward(int32_t comHandle);
  // Sets isStartPause.
  static void SetPause(int32_t comHandle, int32_t flag);
  static void Kill(int32_t comHandle, int32_t flag);
};

// The alpha tween's facade spells its callback setter SetComleteCallBack and has no SetPause.
class DoTweenAlphaToLua : public DoTweenerToLua<DoTweenAlpha> {};
class DoTweenPositionToLua : public DoTweenerToLua<DoTweenPosition> {};
class DoTweenRotateToLua : public DoTweenerToLua<DoTweenRotate> {};

}  // namespace Vesk
