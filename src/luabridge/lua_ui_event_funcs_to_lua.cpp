/*
 * Lets scripts set up UI event handlers through integer handles. Calls by component handle reach
 * the component through Require, which fails when there is none. The ByObj calls go through
 * OnObject, which throws for a missing object but returns null for an object without the
 * component. Each Add call pairs the Lua function with the owner's object handle in a calling
 * object and hands that to the component. The class adds itself to the registry when the program's
 * statics are initialized.
 */
#include "luabridge/lua_ui_event_funcs_to_lua.h"

#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "luabind/class_registry.h"
#include "luabridge/lua_object_pool.h"
#include "luabridge/to_lua_accelerator.h"

namespace BrumelFramework {

namespace {

using Vesk::LuaUIEventFuncs;

// Going by comHandle / 10000, component handle 70002 belongs to object 7, and a handle from 0 to
// 9999 gives owner 0.
int32_t OwnerOf(int32_t comHandle) { return LuaObjectPool::ObjHolder::comHandleToObjHandle(comHandle); }

// The operation name is passed along so that a failure can say which script call caused it.
LuaUIEventFuncs& Require(int32_t comHandle, const char* operation) {
  return LuaUIEventFuncsToLua::RequireCom(comHandle, "LuaUIEventFuncsToLua", operation);
}

// The component on the handle's object; nullptr when the object has none. Fails for no object.
LuaUIEventFuncs* OnObject(int32_t objHandle, const char* operation) {
  engine::GameObject* object = LuaObjectPool::singleton().GetGameObject(objHandle);
  if (!object) {
    // A missing object is an error in the script's handle, so it throws, whereas a missing
    // component is left for the caller to test.
    throw std::runtime_error(std::string("LuaUIEventFuncsToLua::") + operation +
                             " error!obj is null!obj handle=" + std::to_string(objHandle));
  }
  return object->GetComponent<LuaUIEventFuncs>();
}

}  // namespace

void LuaUIEventFuncsToLua::RegisterLuaEvent(int32_t comHandle, const LuaFunction& clickFunc,
                                            const LuaFunction& pressFunc, const LuaFunction& dragFunc) {
  const int32_t owner = OwnerOf(comHandle);
  // Tested before Require, so a handle with owner 0 returns quietly instead of failing; any other
  // handle without a component still fails below.
  if (owner == 0) return;
  Require(comHandle, "RegisterLuaEvent").registerLuaEvent(owner, clickFunc, pressFunc, dragFunc);
}

void LuaUIEventFuncsToLua::SetNeedClick(int32_t comHandle, int32_t needEve) {
  Require(comHandle, "SetNeedClick").NeedClick = ToLuaAccelerator::intToBool(needEve);
}

void LuaUIEventFuncsToLua::SetNeedPress(int32_t comHandle, int32_t needEve) {
  Require(comHandle, "SetNeedPress").NeedPress = ToLuaAccelerator::intToBool(needEve);
}

void LuaUIEventFuncsToLua::SetNeedDrag(int32_t comHandle, int32_t needEve) {
  Require(comHandle, "SetNeedDrag").NeedDrag = ToLuaAccelerator::intToBool(needEve);
}

void LuaUIEventFuncsToLua::AddClickEvent(int32_t comHandle, const LuaFunction& func) {
  LuaUIEventFuncs& com = Require(comHandle, "AddClickEvent");
  // The component was resolved first, so a bad handle fails the call even when the function is
  // nil.
  if (func.valid()) com.AddClickEvent(LuaUIEventFuncs::ClickCalling(func, OwnerOf(comHandle)));
}

void LuaUIEventFuncsToLua::AddPressEvent(int32_t comHandle, const LuaFunction& func) {
  LuaUIEventFuncs& com = Require(comHandle, "AddPressEvent");
  if (func.valid()) com.AddPressEvent(LuaUIEventFuncs::PressCalling(func, OwnerOf(comHandle)));
}

void LuaUIEventFuncsToLua::AddDragEvent(int32_t comHandle, const LuaFunction& func) {
  LuaUIEventFuncs& com = Require(comHandle, "AddDragEvent");
  if (func.valid()) com.AddDragEvent(LuaUIEventFuncs::DragCalling(func, OwnerOf(comHandle)));
}

void LuaUIEventFuncsToLua::AddClickEventByObj(int32_t objHandle, const LuaFunction& func) {
  LuaUIEventFuncs* com = OnObject(objHandle, "AddClickEventByObj");
  // The object handle is already the owner, so it goes into the calling object undivided. OnObject
  // has run by now, so a missing object throws even for a nil function.
  if (com && func.valid()) com->AddClickEvent(LuaUIEventFuncs::ClickCalling(func, objHandle));
}

void LuaUIEventFuncsToLua::AddPressEventByObj(int32_t objHandle, const LuaFunction& func) {
  LuaUIEventFuncs* com = OnObject(objHandle, "AddPressEventByObj");
  if (com && func.valid()) com->AddPressEvent(LuaUIEventFuncs::PressCalling(func, objHandle));
}

void LuaUIEventFuncsToLua::AddDragEventByObj(int32_t objHandle, const LuaFunction& func) {
  LuaUIEventFuncs* com = OnObject(objHandle, "AddDragEventByObj");
  if (com && func.valid()) com->AddDragEvent(LuaUIEventFuncs::DragCalling(func, objHandle));
}

void LuaUIEventFuncsToLua::Register(luabind::ClassRegistry& registry) {
  using F = LuaUIEventFuncsToLua;
  registry.StaticClass("BrumelFramework.LuaUIEventFuncsToLua")
      .Function("RegisterLuaEvent", &F::RegisterLuaEvent)
      .Function("SetNeedClick", &F::SetNeedClick)
      .Function("SetNeedPress", &F::SetNeedPress)
      .Function("SetNeedDrag", &F::SetNeedDrag)
      .Function("AddClickEvent", &F::AddClickEvent)
      .Function("AddPressEvent", &F::AddPressEvent)
      .Function("AddDragEvent", &F::AddDragEvent)
      .Function("AddClickEventByObj", &F::AddClickEventByObj)
      .Function("AddPressEventByObj", &F::AddPressEventByObj)
      .Function("AddDragEventByObj", &F::AddDragEventByObj);
}

namespace {

// The variable exists for its initializer, which runs once during static initialization. The order
// across source files is not fixed, so Register must not count on another class being registered
// already.
const bool kRegistered = [] {
  LuaUIEventFuncsToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
