#pragma once

#include <lua.hpp>

#include <string>

#include "luabind/values.h"

namespace luabind {

struct ClassDef;

// A class descriptor, as scripts hold one, is the published class's own table (`Vesk.LuaManager`,
// `Halcyra.LoginKey`); a class not published in the state has none.
namespace detail {
// Records the class table at index as the descriptor of the class.
void RememberClassTable(lua_State* L, const ClassDef* cls, int index);
// Pushes the class's table, or nil when it has none in this state.
void PushClassTable(lua_State* L, const ClassDef* cls);
// The class whose table is at index; nullptr for any other value.
const ClassDef* ToClassDef(lua_State* L, int index);
}  // namespace detail

template <>
struct Value<const ClassDef*> {
  static bool Is(lua_State* L, int i) { return detail::ToClassDef(L, i) != nullptr; }
  static const ClassDef* Get(lua_State* L, int i) { return detail::ToClassDef(L, i); }
  static void Push(lua_State* L, const ClassDef* v) { detail::PushClassTable(L, v); }
  static std::string Name() { return "class"; }
};

}  // namespace luabind
