#pragma once

#include <lua.hpp>

#include <optional>
#include <string>

#include "luabind/values.h"
#include "platform/local_date_time.h"

namespace luabind {

// Dates cross as tables with the fields of os.date("*t"): year, month, day, hour, min, sec, wday,
// yday and isdst. Read back, year, month and day are needed, hour, min and sec default to 0 and the
// rest is ignored; a field that is not a number, or a date that does not exist, fails.
template <>
struct Value<Halcyra::LocalDateTime> {
  static bool Is(lua_State* L, int i) { return lua_istable(L, i); }
  static Halcyra::LocalDateTime Get(lua_State* L, int i) {
    int index = i < 0 ? lua_gettop(L) + i + 1 : i;
    std::optional<Halcyra::LocalDateTime> date = Halcyra::LocalDateTime::FromFields(
        Field(L, index, "year", true), Field(L, index, "month", true), Field(L, index, "day", true),
        Field(L, index, "hour", false), Field(L, index, "min", false), Field(L, index, "sec", false));
    if (!date) throw ArgumentError("the date is not one from 0001-01-01 00:00:00 to 9999-12-31 23:59:59");
    return *date;
  }
  static void Push(lua_State* L, const Halcyra::LocalDateTime& v) {
    lua_createtable(L, 0, 9);
    SetNumber(L, "year", v.year());
    SetNumber(L, "month", v.month());
    SetNumber(L, "day", v.day());
    SetNumber(L, "hour", v.hour());
    SetNumber(L, "min", v.minute());
    SetNumber(L, "sec", v.second());
    SetNumber(L, "wday", v.weekday());
    SetNumber(L, "yday", v.yearDay());
    lua_pushboolean(L, v.isSummerTime() ? 1 : 0);
    lua_setfield(L, -2, "isdst");
  }
  static std::string Name() { return "date"; }

 private:
  static int32_t Field(lua_State* L, int index, const char* name, bool required) {
    lua_getfield(L, index, name);
    const int type = lua_type(L, -1);
    const double value = type == LUA_TNUMBER ? lua_tonumber(L, -1) : 0.0;
    lua_pop(L, 1);
    if (type == LUA_TNIL && !required) return 0;
    if (type != LUA_TNUMBER)
      throw ArgumentError(std::string("the date's field ") + name + " is not a number");
    return ToInt32(value);
  }
  static void SetNumber(lua_State* L, const char* name, int value) {
    lua_pushnumber(L, value);
    lua_setfield(L, -2, name);
  }
};

}  // namespace luabind
