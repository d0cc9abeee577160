#pragma once

#include <functional>

#include "luabind/lua_function.h"

namespace BrumelFramework {

// The callback object the widget facades make around a Lua function: it holds the function's
// reference for as long as the widget keeps it, calls the function with no arguments and ignores its
// results; around nil it calls nothing.
inline std::function<void()> LuaCallback(luabind::LuaFunction function) {
  return [function = std::move(function)] { function.Call(); };
}

}  // namespace BrumelFramework
