/*
 * Turns Lua values into text with one recursive formatter and sends the result to the host log or
 * back to the caller. Both print globals run through one shared function that differs only in the
 * log level, while the variable printer uses the same formatter without logging. The formatter
 * reads the caller's stack in place and pops whatever it pushes when it completes normally. The
 * stack trace takes a separate path through Lua's own debug library.
 */
#include "luabridge/lua_log.h"

#include <lua.hpp>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/console.h"

namespace Vesk {

namespace {

// One formatter serves all arguments of a print call. Its set holds the tables on the path being
// printed, not all those seen so far.
class Formatter {
 public:
  explicit Formatter(lua_State* L) : L_(L) {}

  void Append(int index, std::string& out) {
    // Later pushes would shift what a negative index means, so it is made absolute first: with
    // five values on the stack, -2 becomes 4.
    index = index < 0 ? lua_gettop(L_) + index + 1 : index;
    switch (lua_type(L_, index)) {
      case LUA_TSTRING:
      case LUA_TNUMBER: {
        // A copy is converted, so a number key stays a number for lua_next.
        lua_pushvalue(L_, index);
        std::size_t length = 0;
        const char* text = lua_tolstring(L_, -1, &length);
        out.append(text, length);
        lua_pop(L_, 1);
        return;
      }
      case LUA_TNIL:
        out += "nil";
        return;
      case LUA_TBOOLEAN:
        out += lua_toboolean(L_, index) ? "true" : "false";
        return;
      case LUA_TTABLE:
        AppendTable(index, out);
        return;
      default:
        AppendIdentity(index, out);
    }
  }

 private:
  void AppendTable(int index, std::string& out) {
    const void* table = lua_topointer(L_, index);
    // A failed insert means the table encloses itself, so its identity is printed instead of
    // recursing without end. The entry is erased when the table is done, so a table that appears
    // twice side by side is printed in full both times.
    if (!open_.insert(table).second) {
      AppendIdentity(index, out);
      return;
    }
    // Each nesting level keeps a key and a value on the stack while the next one runs, and Append
    // pushes a copy, so room must be asked for at every level.
    if (!lua_checkstack(L_, 4)) throw std::runtime_error("print_log: tables nested too deep");
    out += "{";
    bool first = true;
    lua_pushnil(L_);
    while (lua_next(L_, index) != 0) {
      if (!first) out += ", ";
      first = false;
      Append(-2, out);
      out += " = ";
      Append(-1, out);
      // Only the value goes; lua_next needs the key to find the next entry.
      lua_pop(L_, 1);
    }
    out += "}";
    open_.erase(table);
  }

  void AppendIdentity(int index, std::string& out) {
    const void* pointer = lua_topointer(L_, index);
    if (!pointer) {
      out += "nil";
      return;
    }
    char hex[32];
    std::snprintf(hex, sizeof hex, "%llX",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(pointer)));
    out += lua_typename(L_, lua_type(L_, index));
    out += ":0x";
    out += hex;
  }

  lua_State* L_;
  std::unordered_set<const void*> open_;
};

// Formats and logs the arguments; a host failure becomes a Lua error raised after every C++ object
// of the formatting is gone.
int Print(lua_State* L, engine::LogType type) {
  bool failed = false;
  {
    // The buffer is static so that its capacity is kept from call to call.
    static std::string builder = [] {
      std::string text;
      text.reserve(256);
      return text;
    }();
    builder.clear();
    try {
      Formatter formatter(L);
      for (int i = 1, n = lua_gettop(L); i <= n; ++i) {
        if (i > 1) builder += "    ";
        formatter.Append(i, builder);
      }
      if (type == engine::LogType::Error) {
        engine::Debug::LogError(builder);
      } else {
        engine::Debug::Log(builder);
      }
    } catch (const std::exception& error) {
      failed = true;
      lua_pushstring(L, error.what());
    }
  }
  if (failed) return lua_error(L);
  return 0;
}

}  // namespace

void LuaLog::OpenLibs(lua_State* L) {
  lua_pushcfunction(L, &LuaLog::PrintLog);
  lua_setglobal(L, "print_log");
  lua_pushcfunction(L, &LuaLog::PrintError);
  lua_setglobal(L, "print_error");
}

int LuaLog::PrintLog(lua_State* L) { return Print(L, engine::LogType::Log); }

int LuaLog::PrintError(lua_State* L) { return Print(L, engine::LogType::Error); }

std::string LuaLog::PrintVariable(lua_State* L, int index) {
  std::string text;
  Formatter(L).Append(index, text);
  return text;
}

std::string LuaLog::GetStackTrace(lua_State* L) {
  lua_getglobal(L, "debug");
  lua_getfield(L, -1, "traceback");
  lua_remove(L, -2);
  // Success and failure both leave exactly one value, so the single pop below balances the stack
  // either way. A value that is not text gives an empty string.
  lua_pcall(L, 0, 1, 0);
  const char* text = lua_tostring(L, -1);
  std::string trace = text ? text : "";
  lua_pop(L, 1);
  return trace;
}

}  // namespace Vesk
