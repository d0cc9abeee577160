/*
 * Gives scripts static functions that take a component handle, resolve it with RequireCom and
 * forward one call to the component found. Both classes enter the shared ClassRegistry from a
 * static initializer at the end, so no explicit registration call is made here.
 */
#include "luabridge/wrap_grid_to_lua.h"

#include "luabind/class_registry.h"
#include "luabridge/lua_callback.h"

namespace BrumelFramework {

void WrapGridToLua::InitGrid(int32_t comHandle) {
  RequireCom(comHandle, "WrapGridToLua", "InitGrid").InitGrid();
}

void WrapGridToLua::MoveEvent(int32_t comHandle, const luabind::LuaFunction& function) {
  // Converted before the handle is looked up, so a failure here leaves the callback stored in the
  // grid as it was.
  auto callback = LuaCallback(function);
  RequireCom(comHandle, "WrapGridToLua", "MoveEvent").SetOnMove("move", std::move(callback));
}

void WrapGridToLua::SetOffet(int32_t comHandle, float offset) {
  RequireCom(comHandle, "WrapGridToLua", "SetOffet").SetOffset(offset);
}

void WrapGridToLua::Register(luabind::ClassRegistry& registry) {
  registry.StaticClass("BrumelFramework.WrapGridToLua")
      .Function("InitGrid", &WrapGridToLua::InitGrid)
      .Function("MoveEvent", &WrapGridToLua::MoveEvent)
      .Function("SetOffet", &WrapGridToLua::SetOffet);
}

void WidgetsCleanToLua::CleanWidget(int32_t comHandle) {
  RequireCom(comHandle, "WidgetsCleanToLua", "CleanWidget").CleanWidget();
}

void WidgetsCleanToLua::Register(luabind::ClassRegistry& registry) {
  registry.StaticClass("BrumelFramework.WidgetsCleanToLua")
      .Function("CleanWidget", &WidgetsCleanToLua::CleanWidget);
}

namespace {

const bool kRegistered = [] {
  WrapGridToLua::Register(luabind::ClassRegistry::Instance());
  WidgetsCleanToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
