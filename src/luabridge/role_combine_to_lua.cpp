/*
 * Lets scripts change the parts of a character model, given component handles for the role and
 * object handles for the parts. Wing and weapon go through ChangePart, which tells an intended
 * removal (0) from a part that no longer exists. The other slot operations pass on whatever PartOf
 * finds, so there a vanished object empties the slot.
 */
#include "luabridge/role_combine_to_lua.h"

#include "luabind/class_registry.h"
#include "luabridge/lua_object_pool.h"

namespace BrumelFramework {

namespace {

RoleCombine& Role(int32_t comHandle, const char* operation) {
  return RoleCombineToLua::RequireCom(comHandle, "RoleCombineToLua", operation);
}

// The object of a part handle: none for 0, and none after the pool's report for an empty slot.
engine::GameObject* PartOf(int32_t handle) { return LuaObjectPool::singleton().GetGameObject(handle); }

using Slotting = engine::GameObject* (RoleCombine::*)(const std::string&, engine::GameObject*);

// 0 empties the slot; a part whose object is gone leaves the slot as it is.
void ChangePart(RoleCombine& role, Slotting slotting, const char* key, int32_t part) {
  // Handled before the lookup, because PartOf returns null both for 0 and for a vanished object,
  // and only the former may clear the slot.
  if (part == 0) {
    (role.*slotting)(key, nullptr);
    return;
  }
  if (engine::GameObject* object = PartOf(part)) (role.*slotting)(key, object);
}

}  // namespace

void RoleCombineToLua::ChangeBody(int32_t sBodyHandle, int32_t tBodyHandle) {
  // The source is resolved first, so it is the one reported if both handles are bad. Both must
  // resolve before Transfer moves anything.
  RoleCombine& source = Role(sBodyHandle, "ChangeBody");
  Role(tBodyHandle, "ChangeBody").Transfer(source);
}

void RoleCombineToLua::ChangeWing(int32_t combine, int32_t wing) {
  ChangePart(Role(combine, "ChangeWing"), &RoleCombine::Attach, s_KeyWing, wing);
}

void RoleCombineToLua::ChangeWeapon(int32_t combine, int32_t weapon) {
  // Same handling of 0 as the wing, but through the skinned-mesh operation instead of a plain
  // attach.
  ChangePart(Role(combine, "ChangeWeapon"), &RoleCombine::CombineSkinnedMesh, s_KeyWeapon, weapon);
}

void RoleCombineToLua::ChangeRider(int32_t combine, int32_t rider) {
  RoleCombine& role = Role(combine, "ChangeRider");
  // Unlike ChangeWing, there is no separate case for 0: a mount whose object is gone also clears
  // the slot.
  role.Attach(s_KeyRide, PartOf(rider));
}

void RoleCombineToLua::Attach(int32_t combine, const std::string& key, int32_t combinObjHandle) {
  // Resolved before the part, so a bad role handle fails without the pool being asked for the
  // object.
  RoleCombine& role = Role(combine, "Attach");
  role.Attach(key, PartOf(combinObjHandle));
}

void RoleCombineToLua::CombineSkinnedMesh(int32_t combine, const std::string& key, int32_t combineSkinObj) {
  RoleCombine& role = Role(combine, "CombineSkinnedMesh");
  role.CombineSkinnedMesh(key, PartOf(combineSkinObj));
}

void RoleCombineToLua::Clear(int32_t combine) {
  if (RoleCombine* role = GetCom(combine)) role->Clear();
}

void RoleCombineToLua::Register(luabind::ClassRegistry& registry) {
  using R = RoleCombineToLua;
  registry.StaticClass("BrumelFramework.RoleCombineToLua")
      .Function("ChangeBody", &R::ChangeBody)
      .Function("ChangeWing", &R::ChangeWing)
      .Function("ChangeWeapon", &R::ChangeWeapon)
      .Function("ChangeRider", &R::ChangeRider)
      .Function("Attach", &R::Attach)
      .Function("CombineSkinnedMesh", &R::CombineSkinnedMesh)
      .Function("Clear", &R::Clear)
      .StaticReadOnly("s_KeyWing", [] { return std::string(s_KeyWing); })
      .StaticReadOnly("s_KeyRide", [] { return std::string(s_KeyRide); })
      .StaticReadOnly("s_KeyWeapon", [] { return std::string(s_KeyWeapon); });
}

namespace {

const bool kRegistered = [] {
  RoleCombineToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
