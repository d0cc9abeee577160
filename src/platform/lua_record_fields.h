#pragma once

#include <functional>
#include <string>
#include <utility>

#include "luabind/class_registry.h"
#include "luabind/lua_function.h"

namespace Halcyra {

// A record field published as a read-write property.
template <class C, class T>
void ReadWrite(luabind::ClassBuilder<C>& cls, const std::string& name, T C::*member) {
  cls.Property(
      name, [member](const C& record) { return record.*member; },
      [member](C& record, T value) { record.*member = std::move(value); });
}

// A record field published as a read-only property.
template <class C, class T>
void ReadOnly(luabind::ClassBuilder<C>& cls, const std::string& name, T C::*member) {
  cls.ReadOnly(name, [member](const C& record) { return record.*member; });
}

// A host callback that calls the Lua function with its arguments; none for no function.
template <class... A>
std::function<void(A...)> LuaCallback(const luabind::LuaFunction& function) {
  if (!function.valid()) return nullptr;
  return [function](A... args) { function.Call(args...); };
}

}  // namespace Halcyra
