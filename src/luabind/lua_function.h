#pragma once

#include <lua.hpp>

#include <string>
#include <type_traits>

#include "luabind/lua_reference.h"
#include "luabind/values.h"

namespace luabind {

namespace detail {
// Marks a call from the host into the state for its lifetime. When the outermost one ends, what waits
// for the state to be idle runs (LuaState::WhenIdle), so a script may close its own state. Declare it
// before any work on the stack, so that work is done before the state may close.
class CallScope {
 public:
  explicit CallScope(LuaState& state);
  ~CallScope();
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;

 private:
  LuaState& state_;
};

// The main thread of the reference's state.
lua_State* MainThreadOf(const LuaReference& reference);
// Pushes the message handler that adds a traceback to an error.
void PushTracebackHandler(lua_State* L);
// Calls the function below the nargs arguments on top of the stack, with the traceback handler at
// handlerIndex; on error the stack is reset to handlerIndex - 1 and a LuaError is thrown.
void ProtectedCall(lua_State* L, int nargs, int nresults, int handlerIndex);
}  // namespace detail

// A Lua function held by host code. Calling it after its state was closed does nothing; an error
// raised inside it becomes a LuaError (message and traceback) for the caller. Main thread only;
// copies may be dropped on any thread.
class LuaFunction : public LuaReference {
 public:
  LuaFunction() = default;
  LuaFunction(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  explicit LuaFunction(LuaReference reference) : LuaReference(std::move(reference)) {}

  template <class... A>
  void Call(const A&... args) const {
    if (!valid()) return;
    detail::CallScope scope(*state());
    lua_State* L = detail::MainThreadOf(*this);
    int base = lua_gettop(L);
    detail::PushTracebackHandler(L);
    Push(L);
    (Value<std::decay_t<A>>::Push(L, args), ...);
    detail::ProtectedCall(L, static_cast<int>(sizeof...(A)), 0, base + 1);
    lua_settop(L, base);
  }

  // The first result in host form; a default R when the state is closed.
  template <class R, class... A>
  R Invoke(const A&... args) const {
    if (!valid()) return R{};
    detail::CallScope scope(*state());
    lua_State* L = detail::MainThreadOf(*this);
    int base = lua_gettop(L);
    detail::PushTracebackHandler(L);
    Push(L);
    (Value<std::decay_t<A>>::Push(L, args), ...);
    detail::ProtectedCall(L, static_cast<int>(sizeof...(A)), 1, base + 1);
    if (!Arg<R>::Is(L, -1)) {
      lua_settop(L, base);
      throw LuaError("the Lua function's result is not of type " + Arg<R>::Name());
    }
    try {
      R result = Arg<R>::Get(L, -1);
      lua_settop(L, base);
      return result;
    } catch (...) {
      lua_settop(L, base);
      throw;
    }
  }
};

// A Lua function as the identity of a handler, so that removing by the same function finds it.
struct FunctionKey {
  LuaFunction function;
  bool operator==(const FunctionKey& other) const { return function.SameValue(other.function); }
};

template <>
struct Value<LuaFunction> {
  static bool Is(lua_State* L, int i) { return lua_isnil(L, i) || lua_isfunction(L, i); }
  static LuaFunction Get(lua_State* L, int i) { return LuaFunction(LuaReference::FromStack(L, i)); }
  static void Push(lua_State* L, const LuaFunction& v) { v.Push(L); }
  static std::string Name() { return "function"; }
};

}  // namespace luabind

namespace luabind {

// Any Lua value held by host code.
template <>
struct Value<LuaReference> {
  static bool Is(lua_State*, int) { return true; }
  static LuaReference Get(lua_State* L, int i) { return LuaReference::FromStack(L, i); }
  static void Push(lua_State* L, const LuaReference& v) { v.Push(L); }
  static std::string Name() { return "any"; }
};

}  // namespace luabind
