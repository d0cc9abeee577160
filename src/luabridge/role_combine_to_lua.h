#pragma once

#include <cstdint>
#include <string>

#include "luabridge/component_to_lua.h"
#include "world/role_combine.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// Scripts swap the parts of a character model: combine, sBodyHandle and tBodyHandle are component
// handles of its RoleCombine, the parts are object handles. Every operation but Clear fails the call
// when a role handle names no RoleCombine. The parts a role hands back are dropped.
class RoleCombineToLua : public ComponentToLua<RoleCombine> {
 public:
  // The attach keys of the wing, the mount and the weapon.
  static constexpr const char* s_KeyWing = "wing";
  static constexpr const char* s_KeyRide = "ride";
  static constexpr const char* s_KeyWeapon = "weapon";

  // Moves every part of the source role onto the target role.
  static void ChangeBody(int32_t sBodyHandle, int32_t tBodyHandle);
  // 0 takes the wing off; a handle whose object is gone changes nothing (after the pool's report).
  static void ChangeWing(int32_t combine, int32_t wing);
  // As ChangeWing, binding the weapon to the role's skeleton.
  static void ChangeWeapon(int32_t combine, int32_t weapon);
  static void ChangeRider(int32_t combine, int32_t rider);
  // The object of the handle, or nothing (handle 0, or an object that is gone), goes into the key's slot;
  // nothing empties the slot.
  static void Attach(int32_t combine, const std::string& key, int32_t combinObjHandle);
  static void CombineSkinnedMesh(int32_t combine, const std::string& key, int32_t combineSkinObj);
  static void Clear(int32_t combine);  // guarded

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
