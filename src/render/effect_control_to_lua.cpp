/*
 * Gives scripts two routes to an effect control: static functions that look the component up by
 * handle on each call, and a class binding that works on the object itself. They differ in how a
 * subscription is removed: the static functions return a handler object to hand back, while the
 * event wrapper of the class binding matches by Lua function. Both routes subscribe to the same
 * events of the control, so its one-shot clearing applies to either.
 */
#include "render/effect_control_to_lua.h"

#include <stdexcept>
#include <utility>

#include "luabind/class_registry.h"
#include "luabridge/to_lua_accelerator.h"

namespace Vesk {

namespace {

using BrumelFramework::ToLuaAccelerator;
using Halcyra::EffectControl;
using Facade = EffectControlToLua;

// Fails the call when the handle names no effect control, so callers use the reference unchecked.
// The operation name is passed by hand for the error and should match the name scripts call.
EffectControl& Require(int32_t comHandle, const char* operation) {
  return Facade::RequireCom(comHandle, "EffectControlToLua", operation);
}

// The handler is both the key and the thing called. The closure shares ownership, so the Lua
// function stays alive while the event holds the subscription, even if the script drops the
// returned handler. Subscribing one function twice makes two handlers, each removed on its own.
Facade::HandlerPtr Subscribe(EffectControl::Event& event, const luabind::LuaFunction& function) {
  auto handler = std::make_shared<Facade::Handler>(function);
  event.AddKeyed(handler, [handler] { (*handler)(); });
  return handler;
}

void Unsubscribe(EffectControl::Event& event, const Facade::HandlerPtr& handler) {
  // Nil arrives as an empty pointer and is not looked up. Once the event has fired, its handlers
  // are already dropped and a removal finds nothing.
  if (handler) event.RemoveKeyed(handler);
}

}  // namespace

// In effect time, not adjusted for the playback speed.
float Facade::GetDuration(int32_t comHandle) { return Require(comHandle, "GetDuration").Duration(); }
float Facade::GetFadeout(int32_t comHandle) { return Require(comHandle, "GetFadeout").Fadeout(); }
int32_t Facade::GetIsLooping(int32_t comHandle) {
  return ToLuaAccelerator::boolToInt(Require(comHandle, "GetIsLooping").IsLooping());
}
void Facade::SetIsLooping(int32_t comHandle, int32_t flag) {
  // Seen by the next update: switching looping off on a playing effect already past its duration
  // starts the fade-out there.
  Require(comHandle, "SetIsLooping").set_IsLooping(ToLuaAccelerator::intToBool(flag));
}
int32_t Facade::GetIsPaused(int32_t comHandle) {
  return ToLuaAccelerator::boolToInt(Require(comHandle, "GetIsPaused").IsPaused());
}
int32_t Facade::GetIsStopped(int32_t comHandle) {
  return ToLuaAccelerator::boolToInt(Require(comHandle, "GetIsStopped").IsStopped());
}
float Facade::GetPlaybackSpeed(int32_t comHandle) {
  return Require(comHandle, "GetPlaybackSpeed").PlaybackSpeed();
}
void Facade::SetPlaybackSpeed(int32_t comHandle, float speed) {
  Require(comHandle, "SetPlaybackSpeed").set_PlaybackSpeed(speed);
}
void Facade::Play(int32_t comHandle) { Require(comHandle, "Play").Play(); }
void Facade::Pause(int32_t comHandle) { Require(comHandle, "Pause").Pause(); }
void Facade::Resume(int32_t comHandle) { Require(comHandle, "Resume").Resume(); }
void Facade::Reset(int32_t comHandle) { Require(comHandle, "Reset").Reset(); }
void Facade::Stop(int32_t comHandle) { Require(comHandle, "Stop").Stop(); }

Facade::HandlerPtr Facade::AddFadeoutEvent(int32_t comHandle, const luabind::LuaFunction& function) {
  return Subscribe(Require(comHandle, "AddFadeoutEvent").FadeoutEvent, function);
}
Facade::HandlerPtr Facade::AddFinishEvent(int32_t comHandle, const luabind::LuaFunction& function) {
  return Subscribe(Require(comHandle, "AddFinishEvent").FinishEvent, function);
}
void Facade::RemoveFadeoutEvent(int32_t comHandle, const HandlerPtr& handler) {
  Unsubscribe(Require(comHandle, "RemoveFadeoutEvent").FadeoutEvent, handler);
}
void Facade::RemoveFinishEvent(int32_t comHandle, const HandlerPtr& handler) {
  Unsubscribe(Require(comHandle, "RemoveFinishEvent").FinishEvent, handler);
}

void Facade::EstimateDuration(int32_t) {}
void Facade::SimulateInit(int32_t) {}
void Facade::SimulateStart(int32_t) {}
void Facade::Simulate(int32_t, float) {}
void Facade::SimulateDelta(int32_t, float, float) {}

namespace {

// One of an effect control's events as scripts see it: Add(f) and Remove(f) with Lua functions.
class ControlEvent {
 public:
  using Member = EffectControl::Event EffectControl::*;
  // The member pointer picks which of the control's events this wrapper serves, so one class
  // covers both.
  ControlEvent(EffectControl& control, Member event) : control_(&control), event_(event) {}

  void Add(const luabind::LuaFunction& function) {
    // An invalid function is ignored before the control is even looked up, so it raises no error
    // for a destroyed control either. The function itself serves as the key, which lets Remove
    // find the subscription without a handler object; the closure holds its own copy for the call.
    if (function.valid()) Event().AddKeyed(luabind::FunctionKey{function}, [function] { function.Call(); });
  }
  // Removes the handler added last with this function; false when there is none.
  bool Remove(const luabind::LuaFunction& function) {
    return Event().RemoveKeyed(luabind::FunctionKey{function});
  }

 private:
  EffectControl::Event& Event() {
    EffectControl* control = control_.get();
    if (!control) throw std::runtime_error("the Halcyra.EffectControl object has been destroyed");
    // Points into the control, so it is fetched anew for each operation and not stored.
    return control->*event_;
  }

  // Becomes empty when the control is destroyed, so a script may keep the wrapper longer than the
  // effect and gets an error on use.
  engine::Ref<EffectControl> control_;
  Member event_;
};

void RegisterEffectControl(luabind::ClassRegistry& registry) {
  registry.Class<ControlEvent>("Halcyra.EffectControlEvent")
      .Method("Add", &ControlEvent::Add)
      .Method("Remove", &ControlEvent::Remove);
  // Scripts can write only looping and the playback speed; duration and fadeout are read-only, and
  // the delay is offered by neither route.
  registry.Class<EffectControl>("Halcyra.EffectControl")
      .Component()
      .Property("IsLooping", &EffectControl::IsLooping, &EffectControl::set_IsLooping)
      .ReadOnly("IsPaused", &EffectControl::IsPaused)
      .ReadOnly("IsStopped", &EffectControl::IsStopped)
      .ReadOnly("Duration", &EffectControl::Duration)
      .ReadOnly("Fadeout", &EffectControl::Fadeout)
      .Property("PlaybackSpeed", &EffectControl::PlaybackSpeed, &EffectControl::set_PlaybackSpeed)
      .Method("Play", &EffectControl::Play)
      .Method("Stop", &EffectControl::Stop)
      .Method("Pause", &EffectControl::Pause)
      .Method("Resume", &EffectControl::Resume)
      .Method("Reset", &EffectControl::Reset)
      .ReadOnly("FadeoutEvent",
                [](EffectControl& control) {
                  // Each read of the property makes a new wrapper. Two reads give different
                  // objects over the same event, so a function added through one can be removed
                  // through the other.
                  return std::make_shared<ControlEvent>(control, &EffectControl::FadeoutEvent);
                })
      .ReadOnly("FinishEvent", [](EffectControl& control) {
        return std::make_shared<ControlEvent>(control, &EffectControl::FinishEvent);
      });
}

void RegisterFacade(luabind::ClassRegistry& registry) {
  // Registered without methods, as scripts only receive handlers from the add functions and pass
  // them back to the remove functions.
  registry.Class<Facade::Handler>("Vesk.EffectControlToLua.Handler");
  // The strings are the names scripts call, so changing one breaks its callers, whatever the C++
  // function is named.
  registry.StaticClass("Vesk.EffectControlToLua")
      .Function("GetDuration", &Facade::GetDuration)
      .Function("GetFadeout", &Facade::GetFadeout)
      .Function("GetIsLooping", &Facade::GetIsLooping)
      .Function("SetIsLooping", &Facade::SetIsLooping)
      .Function("GetIsPaused", &Facade::GetIsPaused)
      .Function("GetIsStopped", &Facade::GetIsStopped)
      .Function("GetPlaybackSpeed", &Facade::GetPlaybackSpeed)
      .Function("SetPlaybackSpeed", &Facade::SetPlaybackSpeed)
      .Function("Play", &Facade::Play)
      .Function("Pause", &Facade::Pause)
      .Function("Resume", &Facade::Resume)
      .Function("Reset", &Facade::Reset)
      .Function("Stop", &Facade::Stop)
      .Function("AddFadeoutEvent", &Facade::AddFadeoutEvent)
      .Function("AddFinishEvent", &Facade::AddFinishEvent)
      .Function("RemoveFadeoutEvent", &Facade::RemoveFadeoutEvent)
      .Function("RemoveFinishEvent", &Facade::RemoveFinishEvent)
      .Function("EstimateDuration", &Facade::EstimateDuration)
      .Function("SimulateInit", &Facade::SimulateInit)
      .Function("SimulateStart", &Facade::SimulateStart)
      .Function("Simulate", &Facade::Simulate)
      .Function("SimulateDelta", &Facade::SimulateDelta);
}

const bool kRegistered = [] {
  RegisterEffectControl(luabind::ClassRegistry::Instance());
  RegisterFacade(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Vesk
