/*
 * Links host classes and their Lua tables in both directions through two tables in the Lua
 * registry, so the links belong to a Lua state and not to the process. RememberClassTable writes
 * both directions and each lookup reads one, so a class has to be remembered before it can be
 * found.
 */
#include "luabind/class_descriptor.h"

namespace luabind::detail {

namespace {

// Registry keys of the tables from class to class table and back.
char tableOfClassKey;
// The address is the key, not the value, so the two keys must stay separate variables.
char classOfTableKey;

// Pushes the registry table under the key, made when missing.
void PushMap(lua_State* L, char* key) {
  lua_pushlightuserdata(L, key);
  lua_rawget(L, LUA_REGISTRYINDEX);
  if (lua_istable(L, -1)) return;
  lua_pop(L, 1);
  lua_newtable(L);
  lua_pushlightuserdata(L, key);
  lua_pushvalue(L, -2);
  lua_rawset(L, LUA_REGISTRYINDEX);
}

// Makes a relative index absolute: with five values on the stack, -2 becomes 4.
int Absolute(lua_State* L, int index) { return index > 0 ? index : lua_gettop(L) + index + 1; }

}  // namespace

void RememberClassTable(lua_State* L, const ClassDef* cls, int index) {
  // Fixed before PushMap, whose push would make a negative index name another value.
  const int table = Absolute(L, index);
  PushMap(L, &tableOfClassKey);
  lua_pushlightuserdata(L, const_cast<ClassDef*>(cls));
  lua_pushvalue(L, table);
  lua_rawset(L, -3);
  lua_pop(L, 1);
  PushMap(L, &classOfTableKey);
  lua_pushvalue(L, table);
  lua_pushlightuserdata(L, const_cast<ClassDef*>(cls));
  lua_rawset(L, -3);
  lua_pop(L, 1);
}

void PushClassTable(lua_State* L, const ClassDef* cls) {
  if (!cls) {
    lua_pushnil(L);
    return;
  }
  PushMap(L, &tableOfClassKey);
  lua_pushlightuserdata(L, const_cast<ClassDef*>(cls));
  lua_rawget(L, -2);
  lua_remove(L, -2);
}

const ClassDef* ToClassDef(lua_State* L, int index) {
  if (!lua_istable(L, index)) return nullptr;
  const int table = Absolute(L, index);
  PushMap(L, &classOfTableKey);
  lua_pushvalue(L, table);
  lua_rawget(L, -2);
  // A table that was not recorded gives nil here, which lua_touserdata turns into nullptr.
  const auto* cls = static_cast<const ClassDef*>(lua_touserdata(L, -1));
  lua_pop(L, 2);
  return cls;
}

}  // namespace luabind::detail
