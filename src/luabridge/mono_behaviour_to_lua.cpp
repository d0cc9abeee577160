/*
 * Lets scripts enable, query and destroy a behaviour by component handle; SetEnable and DestroyCom
 * tolerate a handle that names none, while GetEnable fails because it would have no state to
 * return.
 */
#include "luabridge/mono_behaviour_to_lua.h"

#include "luabind/class_registry.h"
#include "luabridge/lua_object_pool.h"
#include "luabridge/to_lua_accelerator.h"

namespace BrumelFramework {

void MonoBehaviourToLua::SetEnable(int32_t comHandle, int32_t enable) {
  if (engine::Behaviour* behaviour = GetCom(comHandle))
    behaviour->set_enabled(ToLuaAccelerator::intToBool(enable));
}

int32_t MonoBehaviourToLua::GetEnable(int32_t comHandle) {
  return ToLuaAccelerator::boolToInt(RequireCom(comHandle, "MonoBehaviourToLua", "GetEnable").enabled());
}

void MonoBehaviourToLua::DestroyCom(int32_t comHandle) {
  // Fetched before the pool forgets the handle, since afterwards the handle could no longer lead
  // to the behaviour that has to be destroyed.
  engine::Behaviour* behaviour = GetCom(comHandle);
  LuaObjectPool::singleton().DestroyComponent(comHandle);
  if (behaviour) engine::Object::Destroy(behaviour);
}

void MonoBehaviourToLua::Register(luabind::ClassRegistry& registry) {
  using M = MonoBehaviourToLua;
  registry.StaticClass("BrumelFramework.MonoBehaviourToLua")
      .Function("SetEnable", &M::SetEnable)
      .Function("GetEnable", &M::GetEnable)
      .Function("DestroyCom", &M::DestroyCom);
}

namespace {

// Registration happens as a side effect of initializing this constant.
const bool kRegistered = [] {
  MonoBehaviourToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
