/*
 * Runs Lua functions for the host under a message handler that adds a traceback. A call notes the
 * stack top, pushes the handler just above it, then the function and its arguments, and
 * ProtectedCall turns a failure into a LuaError with the stack back at the noted top.
 */
#include "luabind/lua_function.h"

#include "engine/core/console.h"
#include "engine/core/main_thread.h"
#include "luabind/lua_state.h"

namespace luabind::detail {

namespace {
// Message handler: the error text followed by the Lua traceback.
int AddTraceback(lua_State* L) {
  if (!lua_isstring(L, 1)) {
    lua_getglobal(L, "tostring");
    lua_pushvalue(L, 1);
    lua_call(L, 1, 1);
    lua_replace(L, 1);
  }
  // Level 1 leaves this handler itself out of the traceback.
  luaL_traceback(L, L, lua_tostring(L, 1), 1);
  return 1;
}
}  // namespace

// The reference must be valid, since state() is null otherwise; callers test valid() first.
lua_State* MainThreadOf(const LuaReference& reference) {
  ENGINE_ASSERT_MAIN_THREAD("LuaFunction call");
  return reference.state()->L();
}

// Made once per state and kept in its registry: a C function pushed anew is a new Lua object each call.
void PushTracebackHandler(lua_State* L) {
  // Only the address matters, as a registry key that no other entry can share.
  static char key;
  lua_pushlightuserdata(L, &key);
  lua_rawget(L, LUA_REGISTRYINDEX);
  if (!lua_isnil(L, -1)) return;
  lua_pop(L, 1);
  lua_pushcfunction(L, AddTraceback);
  lua_pushlightuserdata(L, &key);
  // The copy goes into the registry, so the handler itself stays on top for the caller.
  lua_pushvalue(L, -2);
  lua_rawset(L, LUA_REGISTRYINDEX);
}

void ProtectedCall(lua_State* L, int nargs, int nresults, int handlerIndex) {
  if (lua_pcall(L, nargs, nresults, handlerIndex) == 0) return;
  std::size_t length = 0;
  const char* text = lua_tolstring(L, -1, &length);
  // Copied before the stack is reset, because the text belongs to the Lua string being popped.
  std::string message = text ? std::string(text, length) : std::string("(error object is not a string)");
  lua_settop(L, handlerIndex - 1);
  throw LuaError(message);
}

}  // namespace luabind::detail

namespace luabind {

engine::Vector3 InvokeForVector3(const LuaFunction& function) {
  if (!function.valid()) return engine::Vector3::zero;
  detail::CallScope scope(*function.state());
  lua_State* L = detail::MainThreadOf(function);
  const int base = lua_gettop(L);
  detail::PushTracebackHandler(L);
  function.Push(L);
  try {
    detail::ProtectedCall(L, 0, 1, base + 1);
  } catch (const LuaError&) {
    // The error ends here as a log entry, and ProtectedCall has already restored the stack to
    // base.
    engine::Debug::LogException(std::current_exception());
    return engine::Vector3::zero;
  }
  engine::Vector3 result = engine::Vector3::zero;
  if (Value<engine::Vector3>::Is(L, -1)) {
    try {
      result = Value<engine::Vector3>::Get(L, -1);
    } catch (const ArgumentError&) {
      result = engine::Vector3::zero;
    }
  }
  lua_settop(L, base);
  return result;
}

}  // namespace luabind
