/*
 * Passes Lua calls on to the projector's static methods, turning object handles into pointers and
 * integers into switches on the way. It keeps no state of its own, and a static initializer
 * registers the functions with the binding registry.
 */
#include "render/top_light_projector_to_lua.h"

#include "luabind/class_registry.h"
#include "luabridge/lua_object_pool.h"
#include "luabridge/to_lua_accelerator.h"
#include "render/top_light_projector.h"

namespace Vesk {

using BrumelFramework::ToLuaAccelerator;
using Vitrel::TopLightProjector;

void TopLightProjectorToLua::SetPosTracking(int32_t objHandle) {
  // The null handle is settled here without asking the pool; the pool's answer for another handle
  // goes on as it is.
  engine::GameObject* obj = objHandle == ToLuaAccelerator::NULL_HANDLE
                                ? nullptr
                                : BrumelFramework::LuaObjectPool::singleton().GetGameObject(objHandle);
  TopLightProjector::SetPosTracking(obj);
}

void TopLightProjectorToLua::SetEnable(int32_t enable) {
  TopLightProjector::SetEnable(ToLuaAccelerator::intToBool(enable));
}

void TopLightProjectorToLua::SetRange(float range) { TopLightProjector::SetRange(range); }

void TopLightProjectorToLua::SetIntensity(float intensity) { TopLightProjector::SetIntensity(intensity); }

void TopLightProjectorToLua::SetPower(float power) { TopLightProjector::SetPower(power); }

namespace {

using Facade = TopLightProjectorToLua;

// The constant exists so that its initializer performs the registration. The strings are the names
// scripts call by, so they must change together with the scripts.
const bool kRegistered = [] {
  luabind::ClassRegistry::Instance()
      .StaticClass("Vesk.TopLightProjectorToLua")
      .Function("SetPosTracking", &Facade::SetPosTracking)
      .Function("SetEnable", &Facade::SetEnable)
      .Function("SetRange", &Facade::SetRange)
      .Function("SetIntensity", &Facade::SetIntensity)
      .Function("SetPower", &Facade::SetPower);
  return true;
}();

}  // namespace

}  // namespace Vesk
