/*
 * Checks and converts Lua values for the binding: integers, value class tables, number fields,
 * engine types and array lengths. Input that doesn't fit is reported by throwing ArgumentError.
 */
#include "luabind/values.h"

#include <cstdio>

#include "luabind/class_registry.h"
#include "luabind/lua_state.h"

namespace luabind {

int32_t ToInt32(double value) {
  // The bounds are exclusive because the cast truncates: -2147483648.9 still becomes -2147483648.
  // Written as a negated range so that NaN, which fails every comparison, is refused too.
  if (!(value > -2147483649.0 && value < 2147483648.0)) detail::ThrowBadInteger(0, value);
  return static_cast<int32_t>(value);
}

}  // namespace luabind

namespace luabind::detail {

std::string ClassNameOf(const ClassDef* def, const char* fallback) { return def ? def->fullName : fallback; }

void PushValueTable(lua_State* L, ValueClass cls, int fieldCount) {
  lua_createtable(L, 0, fieldCount);
  LuaState* state = LuaState::From(L);
  int ref = state ? state->valueClassRef(static_cast<int>(cls)) : -1;
  // Without a class table the result stays a plain table.
  if (ref < 0) return;
  lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
  lua_setmetatable(L, -2);
}

float NumberField(lua_State* L, int index, const char* name) {
  lua_getfield(L, index, name);
  int type = lua_type(L, -1);
  double value = lua_tonumber(L, -1);
  lua_pop(L, 1);
  if (type == LUA_TNIL) return 0.0f;
  // The type is tested because lua_tonumber would also accept a numeric string such as "5".
  if (type != LUA_TNUMBER) throw ArgumentError(std::string("field ") + name + " is not a number");
  return static_cast<float>(value);
}

void ThrowBadInteger(int index, double value) {
  std::string what = index > 0 ? "argument #" + std::to_string(index) : std::string("value");
  if (!std::isfinite(value)) throw ArgumentError(what + " is not a finite number");
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", value);
  throw ArgumentError(what + " is out of integer range: " + text);
}

const engine::TypeInfo* FindType(const char* name) {
  const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(name);
  if (!type) throw ArgumentError(std::string("no engine class is named \"") + name + "\"");
  return type;
}

// A numeric n wins over counting, so {1, nil, 3, n = 3} has length 3, but 1 without n. A
// fractional n is truncated.
int ArrayLength(lua_State* L, int index) {
  lua_getfield(L, index, "n");
  if (lua_type(L, -1) == LUA_TNUMBER) {
    double n = lua_tonumber(L, -1);
    lua_pop(L, 1);
    if (!std::isfinite(n) || n < 0 || n > 0x7fffffff) throw ArgumentError("array field n is not a valid length");
    return static_cast<int>(n);
  }
  lua_pop(L, 1);
  int length = 0;
  for (;;) {
    lua_rawgeti(L, index, length + 1);
    bool end = lua_isnil(L, -1);
    lua_pop(L, 1);
    if (end) return length;
    ++length;
  }
}

}  // namespace luabind::detail
