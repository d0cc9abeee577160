#pragma once

#include <lua.hpp>

#include <cstddef>
#include <string>

#include "luabind/lua_state.h"

namespace testing_support {

// Runs `tostring(expression)` in the state and gives the text; script errors throw as DoString does.
// Header-only: it needs the binding library of the test using it.
inline std::string EvalToString(luabind::LuaState& state, const std::string& expression) {
  state.DoString("__result = tostring(" + expression + ")");
  lua_State* L = state.L();
  lua_getglobal(L, "__result");
  size_t length = 0;
  const char* text = lua_tolstring(L, -1, &length);
  std::string result(text, length);
  lua_pop(L, 1);
  return result;
}

}  // namespace testing_support
