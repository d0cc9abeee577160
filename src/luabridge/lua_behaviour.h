#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "luabind/lua_function.h"

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// Lets Lua code live on a scene object: calls a Lua function once when the component starts, with
// the component's object. A function set after the start, or whose Lua state has closed, is not called.
class LuaBehaviour : public engine::Behaviour {
  ENGINE_OBJECT(LuaBehaviour, engine::Behaviour)

 public:
  // A Lua class name; only kept.
  std::string m_Name;
  luabind::LuaFunction m_OnStart;

  void OnInit(luabind::LuaFunction startFunc) { m_OnStart = std::move(startFunc); }
  void OnInit(std::string luaClass) { m_Name = std::move(luaClass); }

  static void Register(luabind::ClassRegistry& registry);

 protected:
  void Start() override;
};

// A Lua behaviour of a screen; it starts exactly as its base does.
class LuaViewBehaviour : public LuaBehaviour {
  ENGINE_OBJECT(LuaViewBehaviour, LuaBehaviour)
};

}  // namespace Vesk
