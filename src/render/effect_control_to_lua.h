#pragma once

#include <cstdint>
#include <memory>

#include "luabind/lua_function.h"
#include "luabridge/component_to_lua.h"
#include "render/effect_control.h"

namespace Vesk {

// Lua's access to an effect control by component handle; switches cross as integers. For a handle
// that names no effect control every operation fails the call with an error naming it, except the
// simulation ones, which do nothing for any handle.
class EffectControlToLua : public BrumelFramework::ComponentToLua<Halcyra::EffectControl> {
 public:
  // A subscription made by AddFadeoutEvent or AddFinishEvent: it calls its Lua function with no
  // arguments and holds it while it lives. Scripts keep it only to remove it again.
  class Handler {
   public:
    explicit Handler(luabind::LuaFunction function) : function_(std::move(function)) {}
    void operator()() const { function_.Call(); }

   private:
    luabind::LuaFunction function_;
  };
  using HandlerPtr = std::shared_ptr<Handler>;

  static float GetDuration(int32_t comHandle);
  static float GetFadeout(int32_t comHandle);
  static int32_t GetIsLooping(int32_t comHandle);
  static void SetIsLooping(int32_t comHandle, int32_t flag);
  static int32_t GetIsPaused(int32_t comHandle);
  static int32_t GetIsStopped(int32_t comHandle);
  static float GetPlaybackSpeed(int32_t comHandle);
  static void SetPlaybackSpeed(int32_t comHandle, float speed);
  static void Play(int32_t comHandle);
  static void Pause(int32_t comHandle);
  static void Resume(int32_t comHandle);
  static void Reset(int32_t comHandle);
  static void Stop(int32_t comHandle);
  static HandlerPtr AddFadeoutEvent(int32_t comHandle, const luabind::LuaFunction& function);
  static HandlerPtr AddFinishEvent(int32_t comHandle, const luabind::LuaFunction& function);
  // A handler the event does not hold, nil included, changes nothing.
  static void RemoveFadeoutEvent(int32_t comHandle, const HandlerPtr& handler);
  static void RemoveFinishEvent(int32_t comHandle, const HandlerPtr& handler);
  // Kept for the scripts that call them; they do nothing.
  static void EstimateDuration(int32_t comHandle);
  static void SimulateInit(int32_t comHandle);
  static void SimulateStart(int32_t comHandle);
  static void Simulate(int32_t comHandle, float time);
  static void SimulateDelta(int32_t comHandle, float time, float deltaTime);
};

}  // namespace Vesk
