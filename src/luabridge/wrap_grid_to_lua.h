#pragma once

#include <cstdint>

#include "luabind/lua_function.h"
#include "luabridge/component_to_lua.h"
#include "ui/widgets_clean.h"
#include "ui/wrap_grid.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// Scripts drive recycling grids by component handle. Every operation fails the call when the handle
// names no recycling grid.
class WrapGridToLua : public ComponentToLua<Vesk::WrapGrid> {
 public:
  static void InitGrid(int32_t comHandle);
  // Stores a call of the function under the event name "move" (nil: a call of nothing).
  static void MoveEvent(int32_t comHandle, const luabind::LuaFunction& function);
  static void SetOffet(int32_t comHandle, float offset);

  static void Register(luabind::ClassRegistry& registry);
};

// Scripts reset reused screens by component handle; the call fails when the handle names no cleaner.
class WidgetsCleanToLua : public ComponentToLua<Vesk::WidgetsClean> {
 public:
  static void CleanWidget(int32_t comHandle);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
