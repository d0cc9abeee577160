/*
 * Resolves a component handle and gives the icon renderer behind it a texture, a call that scripts
 * can reach once static initialisation has bound it.
 */
#include "luabridge/icon_render_to_lua.h"

#include "luabind/class_registry.h"

namespace Vesk {

void IconRenderToLua::SetIcon(int32_t handle, engine::Texture* icon) {
  RequireCom(handle, "IconRenderToLua", "SetIcon").SetIcon(engine::SharedOf(icon));
}

void IconRenderToLua::Register(luabind::ClassRegistry& registry) {
  registry.StaticClass("Vesk.IconRenderToLua").Function("SetIcon", &IconRenderToLua::SetIcon);
}

namespace {

const bool kRegistered = [] {
  IconRenderToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Vesk
