#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "luabind/lua_function.h"
#include "luabridge/component_to_lua.h"
#include "world/cutscene_handle.h"

namespace Vesk {

// Lua's access to a cutscene handle by component handle. A handle that names no cutscene handle
// fails the call with an error naming it; a handle without a cutscene does nothing.
class CutsceneHandleToLua : public BrumelFramework::ComponentToLua<CutsceneHandle> {
 public:
  // A subscription made by one of the Add functions: it holds its Lua function while it lives.
  // Scripts keep it only to remove it again.
  class Listener {
   public:
    explicit Listener(luabind::LuaFunction function) : function_(std::move(function)) {}
    const luabind::LuaFunction& function() const { return function_; }

   private:
    luabind::LuaFunction function_;
  };
  using ListenerPtr = std::shared_ptr<Listener>;
  using WaitPtr = CutsceneHandle::WaitPtr;

  static void Play(int32_t comHandle);
  static void Stop(int32_t comHandle);
  static void Pause(int32_t comHandle);
  static void Skip(int32_t comHandle);
  // func(actorKey, wait) for every FromAction fill; call_back(comHandle) once all are bound.
  static void RefreshAllActors(int32_t comHandle, const luabind::LuaFunction& func,
                               const luabind::LuaFunction& call_back);
  // The transform of the handle's object; 0 or a stale handle gives none, which leaves the wait as it was.
  static void WaitForFuncActor_SetActor(const WaitPtr& wait, int32_t objHandle);
  static void WaitForFuncActor_SetError(const WaitPtr& wait, const std::string& error);
  // func(event record).
  static ListenerPtr AddFinishedEvent(int32_t comHandle, const luabind::LuaFunction& func);
  static ListenerPtr AddPauseEvent(int32_t comHandle, const luabind::LuaFunction& func);
  // func(event record, actor handle): a new object handle of the event's actor each time, 0 without one.
  static ListenerPtr AddCustomEventListener(int32_t comHandle, const luabind::LuaFunction& func);
  // A listener the event does not hold, nil included, changes nothing.
  static void RemoveFinishedEvent(int32_t comHandle, const ListenerPtr& listener);
  static void RemovePauseEvent(int32_t comHandle, const ListenerPtr& listener);
  static void RemoveCustomEventListener(int32_t comHandle, const ListenerPtr& listener);
};

}  // namespace Vesk
