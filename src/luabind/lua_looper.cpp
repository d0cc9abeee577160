/*
 * Forwards engine frame steps to three global Lua event tables. SetState has to come before Start,
 * which fetches the tables; until then, and again after Stop, the step methods return without
 * touching Lua.
 */
#include "luabind/lua_looper.h"

#include <lua.hpp>

#include <string>

#include "engine/core/time.h"
#include "luabind/lua_function.h"
#include "luabind/lua_state.h"

namespace luabind {

ENGINE_DEFINE_TYPE(LuaLooper, "luabind.LuaLooper")

void LuaLooper::SetState(LuaState& state) {
  state_ = &state;
  // Held beside the raw pointer because it outlives the state and can still tell that it was
  // closed.
  stateLife_ = state.life();
}

void LuaLooper::Stop() {
  // Each assignment drops a registry slot, which an open state frees at its next
  // FreeDroppedReferences.
  update_ = nullptr;
  lateUpdate_ = nullptr;
  fixedUpdate_ = nullptr;
  state_ = nullptr;
  stateLife_.reset();
}

// update_ stands for all three tables: Start fills them together or clears them through Stop. It
// also turns false once the state closes.
bool LuaLooper::running() const { return update_.valid(); }

void LuaLooper::Start() {
  if (!stateLife_ || stateLife_->closed.load()) return;
  LuaReference* slots[] = {&update_, &lateUpdate_, &fixedUpdate_};
  const char* names[] = {"UpdateBeat", "LateUpdateBeat", "FixedUpdateBeat"};
  for (int i = 0; i < 3; ++i) {
    LuaReference table = state_->GetGlobal(names[i]);
    bool isTable = false;
    if (table) {
      // The type can only be tested on the stack, so the value is pushed and popped again.
      table.Push(state_->L());
      isTable = lua_istable(state_->L(), -1);
      lua_pop(state_->L(), 1);
    }
    if (!isTable) {
      // If the second table is missing, update_ is already set and running() would stay true
      // without this.
      Stop();
      Destroy(this);
      throw LuaError(std::string("Lua table ") + names[i] + " not exists");
    }
    *slots[i] = std::move(table);
  }
}

void LuaLooper::Update() {
  if (!running()) return;
  // One call into the state for the event and the release after it: a handler that closes the state
  // has it closed once both are done.
  detail::CallScope scope(*state_);
  const double args[] = {engine::Time::deltaTime(), engine::Time::unscaledDeltaTime()};
  try {
    CallEvent(update_, 2, args);
  } catch (...) {
    // A failing event still frees dropped slots, so they don't pile up while it fails frame after
    // frame.
    state_->FreeDroppedReferences();
    throw;
  }
  state_->FreeDroppedReferences();
}

void LuaLooper::LateUpdate() {
  if (running()) CallEvent(lateUpdate_, 0, nullptr);
}

void LuaLooper::FixedUpdate() {
  const double args[] = {engine::Time::fixedDeltaTime()};
  if (running()) CallEvent(fixedUpdate_, 1, args);
}

void LuaLooper::OnDestroy() { Stop(); }

void LuaLooper::CallEvent(const LuaReference& event, int nargs, const double* args) {
  detail::CallScope scope(*state_);
  lua_State* L = state_->L();
  int base = lua_gettop(L);
  detail::PushTracebackHandler(L);
  event.Push(L);
  lua_getfield(L, -1, "Call");
  // Puts the function below its table, which becomes self; hence nargs + 1 below.
  lua_insert(L, -2);
  for (int i = 0; i < nargs; ++i) lua_pushnumber(L, args[i]);
  detail::ProtectedCall(L, nargs + 1, 0, base + 1);
  lua_settop(L, base);
}

}  // namespace luabind
