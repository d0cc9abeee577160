#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/math/vector3.h"
#include "luabind/lua_function.h"
#include "luabridge/component_to_lua.h"
#include "world/actor_object.h"

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// The actor object for scripts: an actor is the component handle of its ActorObject, switches are
// integers. Every function is guarded: a handle that names no actor does nothing, GetRadius then
// gives 0 and the point queries the null handle. The Lua functions handed in are kept by the actor
// until they are replaced or the actor is reset; one that fails is logged where it was called, so the
// other reactions of the same event still happen.
class ActorObjectToLua : public BrumelFramework::ComponentToLua<ActorObject> {
 public:
  static void SetDefaultHurtEff(int32_t effectId, int32_t filter);
  static void PlayHurt(int32_t actor, const std::string& skillAction, engine::Vector3 position);
  // The function gets (effect handle, the trigger's event parameter, effect type 1 or 2); nil drops
  // the events.
  static void ListenFlyerEvent(int32_t actor, const luabind::LuaFunction& function);
  // The function runs when the projectile arrives, or at once when the actor or the target is missing.
  static void LaunchFlyer(int32_t actor, int32_t effectHandle, int32_t target,
                          const luabind::LuaFunction& function);
  // The function's single result is the target; anything but a vector is the zero vector, no move.
  static void SetMoveTargetPosGet(int32_t actor, const luabind::LuaFunction& function);
  static void SetMoveEndAction(int32_t actor, const luabind::LuaFunction& function);
  // A component handle of a navigation agent, else no agent.
  static void SetMoveAgent(int32_t actor, int32_t agent);
  static void PlayEffect(int32_t actor, int32_t effectHandle, engine::Vector3 position);
  // A new handle for the point's object, released with the actor's object handle; 0 without a point.
  static int32_t GetCenterPoint(int32_t actor);
  static int32_t GetTopPoint(int32_t actor);
  static float GetRadius(int32_t actor);
  static void SetMainRole(int32_t actor, int32_t flag);
  // 5 sets the trigger "idle_sp1", 4 the trigger "show", anything else the integer "state".
  static void ChangeAction(int32_t actor, int32_t state);
  // The ActorObjectData of the object goes in under the key; an object without one clears the key.
  static void CombineData(int32_t actor, const std::string& key, int32_t obj);
  // "" (or nil) clears every combined data.
  static void ClearData(int32_t actor, const std::optional<std::string>& key);
  static void Init(int32_t actor);
  static void SetEffectShowEnable(int32_t actor, int32_t flag);
  static void SetIgnoreEffectFilter(int32_t actor, int32_t flag);
  static void Reset(int32_t actor);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace Vesk
