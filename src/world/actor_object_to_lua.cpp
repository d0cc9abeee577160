/*
 * Lets Lua scripts drive an ActorObject by integer handle. An actor call resolves its handle
 * through GetCom, usually inside WithActor, turns the other arguments into engine values (pool
 * handles into objects, integers into bools, Lua functions into C++ closures) and forwards them.
 * Closures handed to the actor own a copy of their Lua function, and those that need no result run
 * it through CallLogged. A static initializer at the end publishes the functions to the class
 * registry.
 */
#include "world/actor_object_to_lua.h"

#include <exception>
#include <optional>

#include "engine/core/console.h"
#include "engine/nav/nav_mesh_agent.h"
#include "luabind/class_registry.h"
#include "luabridge/lua_object_pool.h"
#include "luabridge/to_lua_accelerator.h"

namespace Vesk {

namespace {

using BrumelFramework::LuaObjectPool;
using BrumelFramework::ToLuaAccelerator;
using Facade = ActorObjectToLua;

// The action runs before this returns, so callers may capture their parameters by reference in it;
// anything the actor stores for later must capture by value instead.
template <class F>
void WithActor(int32_t actor, F&& action) {
  if (ActorObject* found = Facade::GetCom(actor)) action(*found);
}

// Calls the Lua function when it is set; a failure is logged here and goes no further.
template <class... A>
void CallLogged(const luabind::LuaFunction& function, const A&... args) {
  // Closures are installed even for an unset function, so the test is made here at call time
  // rather than by each caller.
  if (!function.valid()) return;
  try {
    function.Call(args...);
  } catch (...) {
    engine::Debug::LogException(std::current_exception());
  }
}

ActorEffectTrigger::ArriveAction ArriveCall(const luabind::LuaFunction& function) {
  return [function] { CallLogged(function); };
}

// The actor's component handle is converted to its object handle, which the new handle is tied to.
// The null test comes first because the point is dereferenced for its game object.
int32_t PointHandle(int32_t actor, engine::Transform* point) {
  if (!point) return ToLuaAccelerator::NULL_HANDLE;
  return LuaObjectPool::singleton().NewGameObject(point->gameObject(),
                                                  LuaObjectPool::ObjHolder::comHandleToObjHandle(actor));
}

}  // namespace

void Facade::SetDefaultHurtEff(int32_t effectId, int32_t filter) {
  ActorObject::SetDefaultHurtEff(effectId, ToLuaAccelerator::intToBool(filter));
}

void Facade::PlayHurt(int32_t actor, const std::string& skillAction, engine::Vector3 position) {
  WithActor(actor, [&](ActorObject& found) { found.PlayHurt(skillAction, position); });
}

void Facade::ListenFlyerEvent(int32_t actor, const luabind::LuaFunction& function) {
  WithActor(actor, [&](ActorObject& found) {
    found.ListenFlyerEvent([function](int32_t handle, const std::string& param, int32_t type) {
      CallLogged(function, handle, param, type);
    });
  });
}

void Facade::LaunchFlyer(int32_t actor, int32_t effectHandle, int32_t target,
                         const luabind::LuaFunction& function) {
  ActorObject* found = GetCom(actor);
  engine::Transform* to = LuaObjectPool::singleton().GetTransform(target);
  // Not done through WithActor, which would skip silently: a script waiting for the arrival must
  // get its callback even if either handle finds nothing.
  if (!found || !to) {
    CallLogged(function);
    return;
  }
  found->LaunchFlyer(effectHandle, to, ArriveCall(function));
}

void Facade::SetMoveTargetPosGet(int32_t actor, const luabind::LuaFunction& function) {
  WithActor(actor, [&](ActorObject& found) {
    // CallLogged drops results, so this closure goes through InvokeForVector3. The function is
    // asked anew whenever the actor calls the closure, which lets a script return a moving target.
    found.SetMoveTargetPosGet([function] { return luabind::InvokeForVector3(function); });
  });
}

void Facade::SetMoveEndAction(int32_t actor, const luabind::LuaFunction& function) {
  WithActor(actor, [&](ActorObject& found) { found.SetMoveEndAction([function] { CallLogged(function); }); });
}

void Facade::SetMoveAgent(int32_t actor, int32_t agent) {
  WithActor(actor, [&](ActorObject& found) {
    // The cast gives null for a component of another class, and that null is passed on, so a wrong
    // handle still reaches the actor as "no agent" instead of being ignored.
    found.SetMoveAgent(dynamic_cast<engine::NavMeshAgent*>(LuaObjectPool::singleton().GetComponent(agent)));
  });
}

void Facade::PlayEffect(int32_t actor, int32_t effectHandle, engine::Vector3 position) {
  WithActor(actor, [&](ActorObject& found) { found.PlayEffect(effectHandle, position); });
}

int32_t Facade::GetCenterPoint(int32_t actor) {
  ActorObject* found = GetCom(actor);
  return found ? PointHandle(actor, found->CenterPoint()) : ToLuaAccelerator::NULL_HANDLE;
}

int32_t Facade::GetTopPoint(int32_t actor) {
  ActorObject* found = GetCom(actor);
  return found ? PointHandle(actor, found->TopPoint()) : ToLuaAccelerator::NULL_HANDLE;
}

float Facade::GetRadius(int32_t actor) {
  ActorObject* found = GetCom(actor);
  return found ? found->Radius() : 0.0f;
}

void Facade::SetMainRole(int32_t actor, int32_t flag) {
  WithActor(actor, [&](ActorObject& found) { found.set_IsMainRole(ToLuaAccelerator::intToBool(flag)); });
}

void Facade::ChangeAction(int32_t actor, int32_t state) {
  WithActor(actor, [&](ActorObject& found) {
    auto* animator = found.GetComponent<engine::Animator>();
    if (!animator) return;
    // States 4 and 5 fire a trigger and leave the integer parameter as it was: after 2 and then 4,
    // "state" still holds 2 while "show" fires.
    if (state == 5) {
      animator->SetTrigger("idle_sp1");
    } else if (state == 4) {
      animator->SetTrigger("show");
    } else {
      animator->SetInteger("state", state);
    }
  });
}

void Facade::CombineData(int32_t actor, const std::string& key, int32_t obj) {
  WithActor(actor, [&](ActorObject& found) {
    engine::GameObject* part = LuaObjectPool::singleton().GetGameObject(obj);
    // Called even when the object or its data is missing, since the null is what clears the key.
    found.CombineData(key, part ? part->GetComponent<ActorObjectData>() : nullptr);
  });
}

void Facade::ClearData(int32_t actor, const std::optional<std::string>& key) {
  WithActor(actor, [&](ActorObject& found) { found.ClearData(key.value_or(std::string())); });
}

void Facade::Init(int32_t actor) {
  WithActor(actor, [](ActorObject& found) { found.Init(); });
}

void Facade::SetEffectShowEnable(int32_t actor, int32_t flag) {
  WithActor(actor, [&](ActorObject& found) { found.SetEffectShowEnable(ToLuaAccelerator::intToBool(flag)); });
}

void Facade::SetIgnoreEffectFilter(int32_t actor, int32_t flag) {
  WithActor(actor,
            [&](ActorObject& found) { found.SetIgnoreEffectFilter(ToLuaAccelerator::intToBool(flag)); });
}

void Facade::Reset(int32_t actor) {
  WithActor(actor, [](ActorObject& found) { found.Reset(); });
}

// The strings are the names scripts call, so renaming one breaks its callers, and a new function
// is reachable only once it is added here. GetCom comes from the base class.
void Facade::Register(luabind::ClassRegistry& registry) {
  registry.Class<ActorObject>("ActorObject").Component();
  registry.StaticClass("Vesk.ActorObjectToLua")
      .Function("SetDefaultHurtEff", &Facade::SetDefaultHurtEff)
      .Function("PlayHurt", &Facade::PlayHurt)
      .Function("ListenFlyerEvent", &Facade::ListenFlyerEvent)
      .Function("LaunchFlyer", &Facade::LaunchFlyer)
      .Function("SetMoveTargetPosGet", &Facade::SetMoveTargetPosGet)
      .Function("SetMoveEndAction", &Facade::SetMoveEndAction)
      .Function("SetMoveAgent", &Facade::SetMoveAgent)
      .Function("PlayEffect", &Facade::PlayEffect)
      .Function("GetCenterPoint", &Facade::GetCenterPoint)
      .Function("GetTopPoint", &Facade::GetTopPoint)
      .Function("GetRadius", &Facade::GetRadius)
      .Function("SetMainRole", &Facade::SetMainRole)
      .Function("ChangeAction", &Facade::ChangeAction)
      .Function("CombineData", &Facade::CombineData)
      .Function("ClearData", &Facade::ClearData)
      .Function("Init", &Facade::Init)
      .Function("SetEffectShowEnable", &Facade::SetEffectShowEnable)
      .Function("SetIgnoreEffectFilter", &Facade::SetIgnoreEffectFilter)
      .Function("Reset", &Facade::Reset)
      .Function("GetCom", &Facade::GetCom);
}

namespace {

// Exists for its initializer, which registers the class while static objects are set up.
// ClassRegistry::Instance() must therefore work before main starts.
const bool kRegistered = [] {
  ActorObjectToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Vesk
