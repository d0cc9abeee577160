#pragma once

#include <string>

#include "luabind/lua_state.h"
#include "support/lua_eval.h"

namespace luabridge_testing {

// Lua functions that note their calls: note(name) is a function that appends "name;" to the global
// text log, for checking which callbacks ran, in which order, on which frame.
inline constexpr const char* kCallLogLua = R"lua(
log = ''
function note(name) return function() log = log .. name .. ';' end end
)lua";

// The calls noted since the last time, emptying the log.
inline std::string TakeCallLog(luabind::LuaState& state) {
  std::string text = testing_support::EvalToString(state, "log");
  state.DoString("log = ''");
  return text;
}

}  // namespace luabridge_testing
