#pragma once

#include <cstdint>

#include "luabind/lua_function.h"

namespace Vesk {

// Lua's access to the effect manager; switches and objects cross as integers. Every operation fails
// the call when there is no effect manager. The get operations call the function exactly once, at
// once or when the template's load ends, with a new handle of the instance, or 0 when the manager gave
// none (a filtered id, a failed load).
class EffectManagerToLua {
 public:
  static void GetEffect(int32_t effectId, const luabind::LuaFunction& function);
  static void GetEffectFree(int32_t effectId, const luabind::LuaFunction& function);
  static void ForceGetEffect(int32_t effectId, const luabind::LuaFunction& function);
  static void ForceGetEffectFree(int32_t effectId, const luabind::LuaFunction& function);
  static int32_t CanPlay(int32_t effectId);
  static void SetFilterLevel(int32_t level);
  static int32_t GetFilterLevel();
  static void RefreshAllLevelFilters();
  static void SetWidget(int32_t widget);
  static int32_t GetWidget();
  static int32_t GetMaxWidget();
  // Gives the handle's object back to its pool and releases the handle and those made through it;
  // nothing more for a handle that names no object.
  static void RecycleEffect(int32_t objHandle);
};

}  // namespace Vesk
