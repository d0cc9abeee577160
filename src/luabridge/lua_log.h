#pragma once

#include <string>

struct lua_State;

namespace Vesk {

// The Lua globals "print_log" and "print_error": they format their arguments, joined by four
// spaces, and log the text at information or error level.
class LuaLog {
 public:
  static void OpenLibs(lua_State* L);
  static int PrintLog(lua_State* L);
  static int PrintError(lua_State* L);
  // A value as text: strings and numbers as such, nil, booleans, tables as "{k = v, ...}" (a table
  // already being printed as its type and address), anything else as its type and address.
  static std::string PrintVariable(lua_State* L, int index);
  // The text of debug.traceback() called in protected mode.
  static std::string GetStackTrace(lua_State* L);
};

}  // namespace Vesk
