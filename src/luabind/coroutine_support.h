#pragma once

#include <cstddef>
#include <map>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "luabind/lua_function.h"

struct lua_State;

namespace luabind {

class LuaState;

// Lua coroutines whose waits run as engine coroutines of an owner behaviour: WaitForSeconds,
// WaitForFixedUpdate, WaitForEndOfFrame and Yield (nil for the next frame, or a host wait object)
// suspend the calling coroutine until the engine resumes it; StopCoroutine cancels a pending wait.
class LuaCoroutines : public std::enable_shared_from_this<LuaCoroutines> {
 public:
  // Registers the host waits, runs the support chunk and makes owner the owner of the waits.
  static void Install(LuaState& state, engine::Behaviour& owner);

  LuaCoroutines(LuaState& state, engine::Behaviour& owner);

  // Coroutines waiting to be resumed.
  std::size_t pendingCount() const { return pending_.size(); }

 private:
  struct Wait;

  static int WaitForSecondsHost(lua_State* L);
  static int WaitForFixedUpdateHost(lua_State* L);
  static int WaitForEndOfFrameHost(lua_State* L);
  static int YieldHost(lua_State* L);
  static int StopCoroutineHost(lua_State* L);
  static LuaCoroutines& Of(lua_State* L);
  static engine::Coroutine RunWait(std::weak_ptr<LuaCoroutines> self, std::shared_ptr<Wait> wait);

  void Begin(lua_State* L, int threadIndex, std::shared_ptr<Wait> wait);
  void Resume(const std::shared_ptr<Wait>& wait);

  LuaState& state_;
  engine::Ref<engine::Behaviour> owner_;
  LuaFunction resume_;
  struct Pending {
    std::shared_ptr<Wait> wait;
    engine::CoroutineHandle routine;
  };
  std::map<lua_State*, Pending> pending_;
};

}  // namespace luabind
