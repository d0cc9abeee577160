#include "luabind/lua_reference.h"

#include <lua.hpp>

#include "luabind/lua_state.h"

namespace luabind {

namespace detail {
ReferenceSlot::~ReferenceSlot() {
  std::lock_guard lock(life_->mutex);
  if (!life_->closed.load(std::memory_order_relaxed)) life_->dropped.push_back(ref_);
}
}  // namespace detail

LuaReference LuaReference::FromStack(lua_State* L, int index) {
  LuaState* state = LuaState::From(L);
  if (!state || lua_isnoneornil(L, index)) return {};
  lua_pushvalue(L, index);
  int ref = luaL_ref(L, LUA_REGISTRYINDEX);
  LuaReference reference;
  reference.slot_ = std::make_shared<detail::ReferenceSlot>(state->life(), ref);
  return reference;
}

void LuaReference::Push(lua_State* L) const {
  if (valid()) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, slot_->ref());
  } else {
    lua_pushnil(L);
  }
}

}  // namespace luabind
