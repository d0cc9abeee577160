#pragma once

#include <cstdint>
#include <string>

#include "luabind/lua_function.h"
#include "luabridge/component_to_lua.h"
#include "ui/curver_move.h"
#include "ui/sprite_anim_tool.h"

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// The scripts' hold on a flip-book, by component handle; an unknown handle does nothing.
class SpriteAnimToolToLua : public BrumelFramework::ComponentToLua<SpriteAnimTool> {
 public:
  static void SetSpriteNameAndNum(int32_t comHandle, const std::string& name, int32_t count);
};

// The scripts' hold on a flight, by component handle; an unknown handle does nothing.
class CurverMoveToLua : public BrumelFramework::ComponentToLua<CurverMove> {
 public:
  // Flies to the target object's transform (0 for none, which only clears the target).
  static void SetPos(int32_t comHandle, int32_t targetHandle, const luabind::LuaFunction& function);
  static void SetTime(int32_t comHandle, float seconds);
  static void SetRandX(int32_t comHandle, float minimum, float maximum);
  static void SetRandY(int32_t comHandle, float minimum, float maximum);
};

void RegisterAnimatorFacades(luabind::ClassRegistry& registry);

}  // namespace Vesk
