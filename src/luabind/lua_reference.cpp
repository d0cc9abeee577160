/*
 * Keeps Lua values alive for the host through registry slots, which are queued on release and
 * freed later by the state.
 */
#include "luabind/lua_reference.h"

#include <lua.hpp>

#include "luabind/lua_state.h"

namespace luabind {

namespace detail {
ReferenceSlot::~ReferenceSlot() {
  // CloseNow sets closed under this same mutex, so no slot is queued after the queue was cleared.
  std::lock_guard lock(life_->mutex);
  if (!life_->closed.load(std::memory_order_relaxed)) life_->dropped.push_back(ref_);
}
}  // namespace detail

LuaReference LuaReference::FromStack(lua_State* L, int index) {
  LuaState* state = LuaState::From(L);
  if (!state || lua_isnoneornil(L, index)) return {};
  // luaL_ref pops what it stores, so a copy leaves the caller's stack unchanged.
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

bool LuaReference::SameValue(const LuaReference& other) const {
  // Two empty references do not count as the same value.
  if (!valid() || !other.valid() || state() != other.state()) return false;
  if (slot_ == other.slot_) return true;
  lua_State* L = state()->L();
  Push(L);
  other.Push(L);
  bool same = lua_rawequal(L, -1, -2) != 0;
  lua_pop(L, 2);
  return same;
}

}  // namespace luabind
