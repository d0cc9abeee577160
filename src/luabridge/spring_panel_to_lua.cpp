/*
 * Starts a spring motion for scripts: BeginMove resolves the object handle, then passes the
 * object, target and strength to the spring panel widget. A static initializer registers the call.
 */
#include "luabridge/spring_panel_to_lua.h"

#include "luabind/class_registry.h"

namespace BrumelFramework {

void SpringPanelToLua::BeginMove(int32_t handle, engine::Vector3 v, int32_t sth) {
  engine::GameObject& object = RequireGameObject(handle, "SpringPanelToLua", "BeginMove");
  // The strength comes in as a 32-bit integer, so it has no fractional part.
  widgets::SpringPanel::Begin(&object, v, static_cast<float>(sth));
}

void SpringPanelToLua::Register(luabind::ClassRegistry& registry) {
  registry.StaticClass("BrumelFramework.SpringPanelToLua")
      .Function("BeginMove", &SpringPanelToLua::BeginMove);
}

namespace {

const bool kRegistered = [] {
  SpringPanelToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
