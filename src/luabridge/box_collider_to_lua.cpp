/*
 * Lets scripts read and write the enabled flag, size and center of a box collider named by an
 * integer handle. Each accessor looks its handle up afresh through one shared helper, which throws
 * if it finds no collider, then reads or writes a single field of the live component. Registration
 * happens as a side effect of initializing a constant at namespace scope.
 */
#include "luabridge/box_collider_to_lua.h"

#include "luabind/class_registry.h"
#include "luabridge/to_lua_accelerator.h"

namespace BrumelFramework {

namespace {

// The operation name serves only the error text: a bad handle 7 in SetSize reports
// "BoxColliderToLua::SetSize error!com is null!com handle=7".
engine::BoxCollider& Collider(int32_t comHandle, const char* operation) {
  return BoxColliderToLua::RequireCom(comHandle, "BoxColliderToLua", operation);
}

}  // namespace

void BoxColliderToLua::SetEnable(int32_t comHandle, int32_t enable) {
  Collider(comHandle, "SetEnable").enabled = ToLuaAccelerator::intToBool(enable);
}

int32_t BoxColliderToLua::GetEnable(int32_t comHandle) {
  return ToLuaAccelerator::boolToInt(Collider(comHandle, "GetEnable").enabled);
}

void BoxColliderToLua::SetWidhAndHeight(int32_t comHandle, engine::Vector2 v2) {
  // A script that must keep the depth has to pass it through SetSize instead.
  Collider(comHandle, "SetWidhAndHeight").size = {v2.x, v2.y, 0.0f};
}

void BoxColliderToLua::SetCenterPosition(int32_t comHandle, engine::Vector3 v3) {
  // Writes the same field as SetCenter, so GetCenter returns whichever of the two wrote last.
  Collider(comHandle, "SetCenterPosition").center = v3;
}

engine::Vector3 BoxColliderToLua::GetSize(int32_t comHandle) { return Collider(comHandle, "GetSize").size; }

void BoxColliderToLua::SetSize(int32_t comHandle, engine::Vector3 size) {
  Collider(comHandle, "SetSize").size = size;
}

engine::Vector3 BoxColliderToLua::GetCenter(int32_t comHandle) {
  return Collider(comHandle, "GetCenter").center;
}

void BoxColliderToLua::SetCenter(int32_t comHandle, engine::Vector3 center) {
  Collider(comHandle, "SetCenter").center = center;
}

void BoxColliderToLua::Register(luabind::ClassRegistry& registry) {
  using B = BoxColliderToLua;
  registry.StaticClass("BrumelFramework.BoxColliderToLua")
      .Function("SetEnable", &B::SetEnable)
      .Function("GetEnable", &B::GetEnable)
      .Function("SetWidhAndHeight", &B::SetWidhAndHeight)
      .Function("SetCenterPosition", &B::SetCenterPosition)
      .Function("GetSize", &B::GetSize)
      .Function("SetSize", &B::SetSize)
      .Function("GetCenter", &B::GetCenter)
      .Function("SetCenter", &B::SetCenter);
}

namespace {

const bool kRegistered = [] {
  BoxColliderToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
