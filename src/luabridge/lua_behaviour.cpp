/*
 * Hands the component's object to the stored Lua function at start; scripts supply that function
 * through a binding added during static initialisation.
 */
#include "luabridge/lua_behaviour.h"

#include "engine/core/game_object.h"
#include "luabind/class_registry.h"

namespace Vesk {

ENGINE_DEFINE_TYPE(LuaBehaviour, "Vesk.LuaBehaviour")
ENGINE_DEFINE_TYPE(LuaViewBehaviour, "Vesk.LuaViewBehaviour")

void LuaBehaviour::Start() { m_OnStart.Call(gameObject()); }

// The two OnInit forms are told apart by argument type: a function replaces the start callback,
// while a string sets m_Name and leaves the callback alone.
void LuaBehaviour::Register(luabind::ClassRegistry& registry) {
  registry.Class<LuaBehaviour>("Vesk.LuaBehaviour")
      .Method("OnInit", [](LuaBehaviour& behaviour,
                           const luabind::LuaFunction& startFunc) { behaviour.OnInit(startFunc); })
      .Method("OnInit",
              [](LuaBehaviour& behaviour, const std::string& luaClass) { behaviour.OnInit(luaClass); });
}

namespace {

const bool kRegistered = [] {
  LuaBehaviour::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Vesk
