#pragma once

#include <lua.hpp>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "luabind/values.h"

namespace luabind {

// What Overload::call returns when the arguments do not fit.
inline constexpr int kNoMatch = -2;

// One signature of a published function.
struct Overload {
  int arity = 0;          // Lua arguments, self included
  bool variadic = false;  // at least `arity` arguments, the rest taken by a trailing Rest<T>
  bool raw = false;       // a lua_CFunction that reads the stack itself
  // Checks the argument types and calls; kNoMatch when they do not fit. Raw ones: just calls.
  int (*call)(lua_State* L, const void* callable) = nullptr;
  std::shared_ptr<const void> callable;
  // Lua type names, for the API listing; read when listing, so classes published later are named.
  std::vector<std::string> (*parameters)() = nullptr;
};

// A published function with its overloads, tried in the order they were added: the first whose
// argument count and Lua types fit is called.
struct FunctionBinding {
  std::string fullName;  // "Vesk.Layers.GetMask"
  std::vector<Overload> overloads;
};

// Runs the binding on the arguments on the stack. Returns the number of results pushed, or -1 with
// the error text pushed: C++ exceptions never leave it (Lua errors pass through), so the caller
// raises the Lua error from a frame without C++ objects.
int RunBinding(lua_State* L, const FunctionBinding& binding);

// The lua_CFunction of every published function: upvalue 1 is its FunctionBinding.
int CallBinding(lua_State* L);
void PushBinding(lua_State* L, const FunctionBinding& binding);

template <class T>
struct Arg<Rest<T>> {
  using Stored = Rest<T>;
  static bool Is(lua_State* L, int i) {
    for (int k = i, top = lua_gettop(L); k <= top; ++k) {
      if (!Value<T>::Is(L, k)) return false;
    }
    return true;
  }
  static Stored Get(lua_State* L, int i) {
    Stored rest;
    for (int k = i, top = lua_gettop(L); k <= top; ++k) rest.values.push_back(Value<T>::Get(L, k));
    return rest;
  }
  static std::string Name() { return "..." + Value<T>::Name(); }
};

namespace detail {

template <class... A>
struct TypeList {};

template <class F>
struct Callable : Callable<decltype(&F::operator())> {};
template <class R, class... A>
struct Callable<R (*)(A...)> {
  using Result = R;
  using Args = TypeList<A...>;
};
template <class R, class... A>
struct Callable<R (*)(A...) noexcept> : Callable<R (*)(A...)> {};
template <class R, class C, class... A>
struct Callable<R (C::*)(A...)> {
  using Result = R;
  using Args = TypeList<C&, A...>;
  using Lambda = TypeList<A...>;
};
template <class R, class C, class... A>
struct Callable<R (C::*)(A...) const> {
  using Result = R;
  using Args = TypeList<const C&, A...>;
  using Lambda = TypeList<A...>;
};
template <class R, class C, class... A>
struct Callable<R (C::*)(A...) noexcept> : Callable<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct Callable<R (C::*)(A...) const noexcept> : Callable<R (C::*)(A...) const> {};

// A member function pointer takes its object first; a lambda or functor does not.
template <class F, class = void>
struct ArgsOfCallable {
  using type = typename Callable<F>::Args;
};
template <class F>
struct ArgsOfCallable<F, std::enable_if_t<std::is_class_v<F>>> {
  using type = typename Callable<F>::Lambda;
};
template <class F>
using ArgsOf = typename ArgsOfCallable<F>::type;

template <class T>
struct IsRest : std::false_type {};
template <class T>
struct IsRest<Rest<T>> : std::true_type {};

template <class... A>
struct LastIsRest : std::false_type {};
template <class A>
struct LastIsRest<A> : IsRest<std::remove_cvref_t<A>> {};
template <class A, class B, class... C>
struct LastIsRest<A, B, C...> : LastIsRest<B, C...> {};

template <class F, class R, class List>
struct Caller;

template <class F, class R, class... A>
struct Caller<F, R, TypeList<A...>> {
  static constexpr int kArity = static_cast<int>(sizeof...(A));
  static constexpr bool kVariadic = LastIsRest<A...>::value;

  static bool Accepts(lua_State* L) { return AcceptsAll(L, std::index_sequence_for<A...>{}); }

  static int Invoke(lua_State* L, const void* callable) {
    return CallWith(L, *static_cast<const F*>(callable), std::index_sequence_for<A...>{});
  }

  static int AcceptAndInvoke(lua_State* L, const void* callable) {
    if (!Accepts(L)) return kNoMatch;
    return Invoke(L, callable);
  }

  static std::vector<std::string> Parameters() { return {Arg<A>::Name()...}; }

 private:
  template <std::size_t... I>
  static bool AcceptsAll([[maybe_unused]] lua_State* L, std::index_sequence<I...>) {
    return (Arg<A>::Is(L, static_cast<int>(I) + 1) && ...);
  }

  template <std::size_t... I>
  static int CallWith([[maybe_unused]] lua_State* L, const F& f, std::index_sequence<I...>) {
    // Braced initialisation reads the arguments from left to right.
    std::tuple<typename Arg<A>::Stored...> args{Arg<A>::Get(L, static_cast<int>(I) + 1)...};
    if constexpr (std::is_void_v<R>) {
      std::invoke(f, std::get<I>(args)...);
      return 0;
    } else {
      return PushResult(L, std::invoke(f, std::get<I>(args)...));
    }
  }
};

}  // namespace detail

// The overload of a callable: a function pointer, a lambda, a member function pointer (the object
// first) or a lua_CFunction that reads the stack itself.
template <class F>
Overload MakeOverload(F function) {
  Overload overload;
  if constexpr (std::is_convertible_v<F, lua_CFunction>) {
    overload.raw = true;
    overload.callable = std::make_shared<lua_CFunction>(static_cast<lua_CFunction>(function));
    overload.call = [](lua_State* L, const void* callable) { return (*static_cast<const lua_CFunction*>(callable))(L); };
    overload.parameters = [] { return std::vector<std::string>{"..."}; };
  } else {
    using Args = detail::ArgsOf<F>;
    using C = detail::Caller<F, typename detail::Callable<F>::Result, Args>;
    overload.arity = C::kVariadic ? C::kArity - 1 : C::kArity;
    overload.variadic = C::kVariadic;
    overload.call = &C::AcceptAndInvoke;
    overload.callable = std::make_shared<F>(std::move(function));
    overload.parameters = &C::Parameters;
  }
  return overload;
}

}  // namespace luabind
