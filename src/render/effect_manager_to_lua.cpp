/*
 * Registers a set of static functions during static initialisation and forwards each call to the
 * effect manager, looked up anew every time. The four get operations share one helper and differ
 * in two flags. Instances leave as integer handles from LuaObjectPool, and RecycleEffect turns
 * such a handle back into its object.
 */
#include "render/effect_manager_to_lua.h"

#include <stdexcept>
#include <string>

#include "luabind/class_registry.h"
#include "luabridge/lua_object_pool.h"
#include "luabridge/to_lua_accelerator.h"
#include "render/effect_manager.h"

namespace Vesk {

namespace {

using BrumelFramework::LuaObjectPool;
using BrumelFramework::ToLuaAccelerator;
using Facade = EffectManagerToLua;

// Turns a missing manager into an exception naming the operation, so callers can use the reference
// without a test.
EffectManager& Require(const char* operation) {
  EffectManager* manager = EffectManager::Singleton();
  if (!manager)
    throw std::runtime_error(std::string("EffectManagerToLua::") + operation + " error!no EffectManager");
  return *manager;
}

void Get(const char* operation, int32_t effectId, const luabind::LuaFunction& function, bool forceGet,
         bool freeLoad) {
  // The lambda holds its own copy of the function, because a load may end after this call has
  // returned. The handle is made inside it, once the instance is there.
  Require(operation).GetEffect(
      effectId,
      [function](engine::GameObject* obj) {
        function.Call(obj ? LuaObjectPool::singleton().NewGameObject(obj, ToLuaAccelerator::NULL_HANDLE)
                          : ToLuaAccelerator::NULL_HANDLE);
      },
      forceGet, freeLoad);
}

}  // namespace

void Facade::GetEffect(int32_t effectId, const luabind::LuaFunction& function) {
  // The last two arguments are forceGet and freeLoad: the Force variants skip the threshold test,
  // and the Free variants load on the low-priority lane.
  Get("GetEffect", effectId, function, false, false);
}
void Facade::GetEffectFree(int32_t effectId, const luabind::LuaFunction& function) {
  Get("GetEffectFree", effectId, function, false, true);
}
void Facade::ForceGetEffect(int32_t effectId, const luabind::LuaFunction& function) {
  Get("ForceGetEffect", effectId, function, true, false);
}
void Facade::ForceGetEffectFree(int32_t effectId, const luabind::LuaFunction& function) {
  Get("ForceGetEffectFree", effectId, function, true, true);
}

int32_t Facade::CanPlay(int32_t effectId) {
  return ToLuaAccelerator::boolToInt(Require("CanPlay").CanPlay(effectId));
}

void Facade::SetFilterLevel(int32_t level) {
  // The number is not range-checked: 5 is stored as it is, and GetFilterLevel then returns 5.
  Require("SetFilterLevel").set_FilterLevel(static_cast<EffectManager::Level>(level));
}
int32_t Facade::GetFilterLevel() { return static_cast<int32_t>(Require("GetFilterLevel").FilterLevel()); }
void Facade::RefreshAllLevelFilters() { Require("RefreshAllLevelFilters").RefreshAllLevelFilters(); }

void Facade::SetWidget(int32_t widget) { Require("SetWidget").set_Widget(widget); }
int32_t Facade::GetWidget() { return Require("GetWidget").Widget(); }
int32_t Facade::GetMaxWidget() { return Require("GetMaxWidget").GetMaxWidget(); }

void Facade::RecycleEffect(int32_t objHandle) {
  // Required before the handle is looked up, so a call without a manager throws and leaves the
  // handle untouched.
  EffectManager& manager = Require("RecycleEffect");
  LuaObjectPool& handles = LuaObjectPool::singleton();
  engine::GameObject* obj = handles.GetGameObject(objHandle);
  if (!obj) return;
  manager.RecycleEffect(obj);
  // Released last, so the handle is still registered if giving the object back throws.
  handles.DestroyGameObject(objHandle);
}

namespace {

// The constant exists so that its initialiser runs the registration. The strings are the
// registered names; renaming a C++ method does not change them.
const bool kRegistered = [] {
  luabind::ClassRegistry::Instance()
      .StaticClass("Vesk.EffectManagerToLua")
      .Function("GetEffect", &Facade::GetEffect)
      .Function("GetEffectFree", &Facade::GetEffectFree)
      .Function("ForceGetEffect", &Facade::ForceGetEffect)
      .Function("ForceGetEffectFree", &Facade::ForceGetEffectFree)
      .Function("CanPlay", &Facade::CanPlay)
      .Function("SetFilterLevel", &Facade::SetFilterLevel)
      .Function("GetFilterLevel", &Facade::GetFilterLevel)
      .Function("RefreshAllLevelFilters", &Facade::RefreshAllLevelFilters)
      .Function("SetWidget", &Facade::SetWidget)
      .Function("GetWidget", &Facade::GetWidget)
      .Function("GetMaxWidget", &Facade::GetMaxWidget)
      .Function("RecycleEffect", &Facade::RecycleEffect);
  return true;
}();

}  // namespace

}  // namespace Vesk
