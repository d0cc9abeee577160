/*
 * Lets Lua coroutines wait on the engine's scheduler. A host function called from Lua builds a
 * Wait and gives it to Begin, which starts the engine coroutine RunWait on the owner; when that
 * wait ends, Resume passes the Lua thread to the Lua function _resume. The pending_ map ties each
 * waiting thread to its wait and engine routine, which is how StopCoroutine finds what to cancel.
 * Install has to run first, because the host functions reach their LuaCoroutines through the
 * state.
 */
#include "luabind/coroutine_support.h"

#include <lua.hpp>

#include <stdexcept>

#include "luabind/class_registry.h"
#include "luabind/lua_state.h"
#include "luabind/object_box.h"
#include "luabind/runtime_script.h"

namespace luabind {

// One wait of one Lua thread. The kind decides which of seconds, yieldable and async is read; the
// raw thread is the key in pending_, and threadRef is what Resume hands to Lua.
struct LuaCoroutines::Wait {
  enum class Kind { NextFrame, Seconds, FixedUpdate, EndOfFrame, Yieldable, Async };
  Kind kind = Kind::NextFrame;
  float seconds = 0;
  std::shared_ptr<engine::Yieldable> yieldable;
  std::shared_ptr<engine::AsyncOperation> async;
  lua_State* thread = nullptr;
  LuaReference threadRef;
};

namespace {

// Each host wait is a published function, so its C++ failures become Lua errors.
const FunctionBinding& HostBinding(const char* name, lua_CFunction function) {
  // Shared by every state in the process and looked up by name alone, so a name keeps the function
  // it was first given. The unique_ptr keeps returned references valid as the map grows.
  static std::map<std::string, std::unique_ptr<FunctionBinding>> bindings;
  std::unique_ptr<FunctionBinding>& binding = bindings[name];
  if (!binding) {
    binding = std::make_unique<FunctionBinding>();
    binding->fullName = name;
    binding->overloads.push_back(MakeOverload(function));
  }
  return *binding;
}

}  // namespace

void LuaCoroutines::Install(LuaState& state, engine::Behaviour& owner) {
  auto coroutines = std::make_shared<LuaCoroutines>(state, owner);
  state.set_coroutines(coroutines);
  lua_State* L = state.L();
  const std::pair<const char*, lua_CFunction> hosts[] = {{"WaitForSeconds", WaitForSecondsHost},
                                                         {"WaitForFixedUpdate", WaitForFixedUpdateHost},
                                                         {"WaitForEndOfFrame", WaitForEndOfFrameHost},
                                                         {"Yield", YieldHost},
                                                         {"StopCoroutine", StopCoroutineHost}};
  for (const auto& [name, function] : hosts) {
    PushBinding(L, HostBinding(name, function));
    lua_setglobal(L, name);
  }
  // Runs after the host functions have become globals, so the chunk can refer to them; _resume is
  // fetched once the chunk has run.
  state.DoString(kCoroutineChunk, "=luabind.coroutines");
  coroutines->resume_ = state.GetFunction("_resume", false);
}

LuaCoroutines::LuaCoroutines(LuaState& state, engine::Behaviour& owner) : state_(state), owner_(&owner) {}

LuaCoroutines& LuaCoroutines::Of(lua_State* L) {
  LuaState* state = LuaState::From(L);
  if (!state || !state->coroutines()) throw std::runtime_error("coroutine support is not installed");
  return *state->coroutines();
}

int LuaCoroutines::WaitForSecondsHost(lua_State* L) {
  auto wait = std::make_shared<Wait>();
  wait->kind = Wait::Kind::Seconds;
  if (lua_type(L, 1) != LUA_TNUMBER) throw std::runtime_error("WaitForSeconds needs a number of seconds");
  wait->seconds = static_cast<float>(lua_tonumber(L, 1));
  // The coroutine is the second argument here, after the seconds; the waits without a value take
  // it as the first.
  Of(L).Begin(L, 2, std::move(wait));
  return 0;
}

int LuaCoroutines::WaitForFixedUpdateHost(lua_State* L) {
  auto wait = std::make_shared<Wait>();
  wait->kind = Wait::Kind::FixedUpdate;
  Of(L).Begin(L, 1, std::move(wait));
  return 0;
}

int LuaCoroutines::WaitForEndOfFrameHost(lua_State* L) {
  auto wait = std::make_shared<Wait>();
  wait->kind = Wait::Kind::EndOfFrame;
  Of(L).Begin(L, 1, std::move(wait));
  return 0;
}

int LuaCoroutines::YieldHost(lua_State* L) {
  auto wait = std::make_shared<Wait>();
  // Nil leaves the default kind, NextFrame. Otherwise the object must be a boxed host object whose
  // class converts to a yieldable or an async operation; the yieldable form wins if it has both.
  if (!lua_isnil(L, 1)) {
    const detail::ObjectBox* box = detail::ToBox(L, 1);
    const ClassDef* cls = box && box->host ? box->cls : nullptr;
    if (cls && cls->toYieldable) {
      wait->kind = Wait::Kind::Yieldable;
      // This shared_ptr points at the converted base but shares ownership with box->host, so the
      // object outlives the wait even if the script drops it.
      wait->yieldable = std::shared_ptr<engine::Yieldable>(box->host, cls->toYieldable(box->hostPointer));
    } else if (cls && cls->toAsync) {
      wait->kind = Wait::Kind::Async;
      wait->async = std::shared_ptr<engine::AsyncOperation>(box->host, cls->toAsync(box->hostPointer));
    } else {
      throw std::runtime_error(std::string("Yield cannot wait for a ") + luaL_typename(L, 1));
    }
  }
  Of(L).Begin(L, 2, std::move(wait));
  return 0;
}

int LuaCoroutines::StopCoroutineHost(lua_State* L) {
  lua_State* thread = lua_tothread(L, 1);
  LuaCoroutines& self = Of(L);
  // A thread that is not waiting has no entry, so stopping it does nothing. A value that is not a
  // thread gives a null key, which Begin never stores.
  auto found = self.pending_.find(thread);
  if (found == self.pending_.end()) return 0;
  // Moved out before the erase, which would destroy the handle that StopCoroutine needs. With the
  // entry gone first, a Resume for this wait would find nothing to do.
  Pending pending = std::move(found->second);
  self.pending_.erase(found);
  if (engine::Behaviour* owner = self.owner_.get()) owner->StopCoroutine(pending.routine);
  return 0;
}

void LuaCoroutines::Begin(lua_State* L, int threadIndex, std::shared_ptr<Wait> wait) {
  wait->thread = lua_tothread(L, threadIndex);
  if (!wait->thread) throw std::runtime_error("a wait needs its coroutine");
  engine::Behaviour* owner = owner_.get();
  if (!owner) throw std::runtime_error("the owner of Lua coroutines has been destroyed");
  wait->threadRef = LuaReference::FromStack(L, threadIndex);
  // Copied out because the next statements move wait: the right side of an assignment is evaluated
  // first, so wait would already be empty when the key is read.
  lua_State* thread = wait->thread;
  // The routine gets a weak pointer, so a wait in progress does not keep this object alive.
  engine::CoroutineHandle routine = owner->StartCoroutine(RunWait(weak_from_this(), wait));
  pending_[thread] = Pending{std::move(wait), std::move(routine)};
}

// Takes its arguments by value so that the coroutine frame owns them across the suspension; a
// reference could dangle by the time the wait ends.
engine::Coroutine LuaCoroutines::RunWait(std::weak_ptr<LuaCoroutines> self, std::shared_ptr<Wait> wait) {
  switch (wait->kind) {
    case Wait::Kind::NextFrame:
      co_yield nullptr;
      break;
    case Wait::Kind::Seconds:
      co_yield engine::WaitForSeconds{wait->seconds};
      break;
    case Wait::Kind::FixedUpdate:
      co_yield engine::WaitForFixedUpdate{};
      break;
    case Wait::Kind::EndOfFrame:
      co_yield engine::WaitForEndOfFrame{};
      break;
    case Wait::Kind::Yieldable:
      co_yield wait->yieldable;
      break;
    case Wait::Kind::Async:
      co_yield wait->async;
      break;
  }
  if (std::shared_ptr<LuaCoroutines> coroutines = self.lock()) coroutines->Resume(wait);
}

void LuaCoroutines::Resume(const std::shared_ptr<Wait>& wait) {
  auto found = pending_.find(wait->thread);
  // Comparing the wait as well as the thread rejects a stale one: if the thread has begun another
  // wait since, the entry belongs to that one and must stay.
  if (found == pending_.end() || found->second.wait != wait) return;
  // Erased before the call, because the resumed thread may wait again at once and store a new
  // entry under the same key, which a later erase would remove.
  pending_.erase(found);
  if (!state_.isOpen()) return;
  resume_.Call(wait->threadRef);
}

}  // namespace luabind
