#include "luabind/function_binding.h"

#include <exception>

namespace luabind {

int RunBinding(lua_State* L, const FunctionBinding& binding) {
  // Lua errors raised inside pass through untouched (LuaJIT unwinds C++ frames); only C++
  // exceptions are turned into error texts here.
  try {
    int top = lua_gettop(L);
    for (const Overload& overload : binding.overloads) {
      if (overload.raw) return overload.call(L, overload.callable.get());
      if (overload.variadic ? top < overload.arity : top != overload.arity) continue;
      int results = overload.call(L, overload.callable.get());
      if (results != kNoMatch) return results;
    }
    lua_pushfstring(L, "invalid arguments to method: %s", binding.fullName.c_str());
  } catch (const ArgumentError& error) {
    lua_pushfstring(L, "%s: %s", binding.fullName.c_str(), error.what());
  } catch (const std::exception& error) {
    lua_pushstring(L, error.what());
  }
  return -1;
}

int CallBinding(lua_State* L) {
  const auto* binding = static_cast<const FunctionBinding*>(lua_touserdata(L, lua_upvalueindex(1)));
  int results = RunBinding(L, *binding);
  if (results >= 0) return results;
  // No C++ object lives in this frame: the error unwinds only Lua frames from here.
  luaL_where(L, 1);
  lua_insert(L, -2);
  lua_concat(L, 2);
  return lua_error(L);
}

void PushBinding(lua_State* L, const FunctionBinding& binding) {
  lua_pushlightuserdata(L, const_cast<FunctionBinding*>(&binding));
  lua_pushcclosure(L, CallBinding, 1);
}

}  // namespace luabind
