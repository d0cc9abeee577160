#pragma once

#include <cstdint>

#include "luabind/lua_function.h"
#include "luabridge/component_to_lua.h"
#include "luabridge/lua_ui_event_funcs.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// How scripts configure a Vesk::LuaUIEventFuncs by component handle; its owner's handle (comHandle /
// 10000) is what the handlers pass to Lua. A handle naming no such component fails the call, except
// for RegisterLuaEvent with owner 0, which does nothing. Every Add obeys the component's flag, and a nil
// function adds nothing. The ByObj forms fail for an object handle naming no object and do nothing for
// an object without the component.
class LuaUIEventFuncsToLua : public ComponentToLua<Vesk::LuaUIEventFuncs> {
 public:
  using LuaFunction = luabind::LuaFunction;

  static void RegisterLuaEvent(int32_t comHandle, const LuaFunction& clickFunc, const LuaFunction& pressFunc,
                               const LuaFunction& dragFunc);
  static void SetNeedClick(int32_t comHandle, int32_t needEve);
  static void SetNeedPress(int32_t comHandle, int32_t needEve);
  static void SetNeedDrag(int32_t comHandle, int32_t needEve);
  static void AddClickEvent(int32_t comHandle, const LuaFunction& func);
  static void AddPressEvent(int32_t comHandle, const LuaFunction& func);
  static void AddDragEvent(int32_t comHandle, const LuaFunction& func);
  static void AddClickEventByObj(int32_t objHandle, const LuaFunction& func);
  static void AddPressEventByObj(int32_t objHandle, const LuaFunction& func);
  static void AddDragEventByObj(int32_t objHandle, const LuaFunction& func);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
