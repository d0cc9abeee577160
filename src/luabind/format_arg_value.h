#pragma once

#include <lua.hpp>

#include <string>

#include "base/composite_format.h"
#include "luabind/values.h"

namespace luabind {

// A composite-format argument from Lua: a string, a number (Lua numbers are doubles and format as
// such), a boolean or nil.
template <>
struct Value<base::FormatArg> {
  static bool Is(lua_State* L, int i) {
    int type = lua_type(L, i);
    return type == LUA_TSTRING || type == LUA_TNUMBER || type == LUA_TBOOLEAN || type == LUA_TNIL;
  }
  static base::FormatArg Get(lua_State* L, int i) {
    switch (lua_type(L, i)) {
      case LUA_TSTRING:
        return base::FormatArg(Value<std::string>::Get(L, i));
      case LUA_TNUMBER:
        return base::FormatArg(static_cast<double>(lua_tonumber(L, i)));
      case LUA_TBOOLEAN:
        return base::FormatArg(lua_toboolean(L, i) != 0);
      default:
        return base::FormatArg();
    }
  }
  static std::string Name() { return "format argument"; }
};

}  // namespace luabind
