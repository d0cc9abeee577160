#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "luabind/lua_function.h"
#include "luabridge/component_to_lua.h"
#include "world/animator_event_dispatcher.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// How scripts drive an animator by component handle: its parameters, its controller, and the named
// events its states raise. The guarded operations do nothing for a handle that names no animator.
// Listeners are handler objects around a Lua function, called with the event's parameter text; the
// handler ListenEvent gives back is what UnlistenEvent takes. A nil function makes a handler that calls
// nothing.
class AnimatorToLua : public ComponentToLua<engine::Animator> {
 public:
  using Handler = std::shared_ptr<Halcyra::AnimatorEventHandler>;

  static void SetTrigger(int32_t comHandle, const std::string& triggerName);      // guarded
  static void ResetTrigger(int32_t comHandle, const std::string& triggerName);    // guarded
  static void SetInt(int32_t comHandle, const std::string& name, int32_t value);  // guarded
  // SetInt of the parameter "state".
  static void SetState(int32_t comHandle, int32_t value);                       // guarded
  static void SetBool(int32_t comHandle, const std::string& name, bool value);  // guarded
  // None leaves the animator without a controller.
  static void SetController(int32_t comHandle, engine::RuntimeAnimatorController* controller);  // guarded
  // Nil, registering nothing, for a handle that names no animator.
  static Handler ListenEvent(int32_t comHandle, const std::string& eventName, luabind::LuaFunction func);
  // These two fail the call for a handle that names no animator.
  static void UnlistenEvent(int32_t comHandle, const std::string& eventName, const Handler& handler);
  static void WaitEvent(int32_t comHandle, const std::string& eventName, luabind::LuaFunction func);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
