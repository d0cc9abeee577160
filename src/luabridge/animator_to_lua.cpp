/*
 * Publishes handle-based animator control to Lua. A script passes an integer component handle,
 * GetCom turns it into an animator, and the call is forwarded to the engine or to
 * AnimatorExtensions. Setters and ListenEvent test the lookup themselves, while UnlistenEvent and
 * WaitEvent go through Require, which throws. Lua functions become event handlers in
 * HandlerAround. Registration runs as a side effect of static initialisation, so no caller has to
 * start it.
 */
#include "luabridge/animator_to_lua.h"

#include <stdexcept>
#include <utility>

#include "luabind/class_registry.h"
#include "world/animator_extensions.h"

namespace BrumelFramework {

namespace {

// Throws instead of returning null, so callers can use the reference at once. Handle 7 with
// "WaitEvent" gives "AnimatorToLua::WaitEvent error!animator is null!com handle=7".
engine::Animator& Require(int32_t comHandle, const char* operation) {
  engine::Animator* animator = AnimatorToLua::GetCom(comHandle);
  if (!animator) {
    throw std::runtime_error(std::string("AnimatorToLua::") + operation +
                             " error!animator is null!com handle=" + std::to_string(comHandle));
  }
  return *animator;
}

// Calls the Lua function with the event's parameter text; the state information stays on the host side.
Halcyra::AnimatorEventHandler HandlerAround(luabind::LuaFunction func) {
  // The closure owns the function, because the handler is called long after the registering call
  // has returned.
  return Halcyra::AnimatorEventHandler(
      [func = std::move(func)](const std::string& param, const engine::AnimatorStateInfo&) {
        func.Call(param);
      });
}

}  // namespace

void AnimatorToLua::SetTrigger(int32_t comHandle, const std::string& triggerName) {
  if (engine::Animator* animator = GetCom(comHandle)) animator->SetTrigger(triggerName);
}

void AnimatorToLua::ResetTrigger(int32_t comHandle, const std::string& triggerName) {
  if (engine::Animator* animator = GetCom(comHandle)) animator->ResetTrigger(triggerName);
}

void AnimatorToLua::SetInt(int32_t comHandle, const std::string& name, int32_t value) {
  if (engine::Animator* animator = GetCom(comHandle)) animator->SetInteger(name, value);
}

// The guard comes from SetInt: SetState(7, 2) is SetInt(7, "state", 2).
void AnimatorToLua::SetState(int32_t comHandle, int32_t value) { SetInt(comHandle, "state", value); }

void AnimatorToLua::SetBool(int32_t comHandle, const std::string& name, bool value) {
  if (engine::Animator* animator = GetCom(comHandle)) animator->SetBool(name, value);
}

void AnimatorToLua::SetController(int32_t comHandle, engine::RuntimeAnimatorController* controller) {
  engine::Animator* animator = GetCom(comHandle);
  if (!animator) return;
  // The binding delivers a raw pointer; shared_from_this joins the ownership that already exists,
  // where a new shared_ptr would start a second count and delete the controller twice.
  animator->set_runtimeAnimatorController(
      controller ? std::static_pointer_cast<engine::RuntimeAnimatorController>(controller->shared_from_this())
                 : nullptr);
}

AnimatorToLua::Handler AnimatorToLua::ListenEvent(int32_t comHandle, const std::string& eventName,
                                                  luabind::LuaFunction func) {
  auto handler = std::make_shared<Halcyra::AnimatorEventHandler>(HandlerAround(std::move(func)));
  engine::Animator* animator = GetCom(comHandle);
  if (!animator) return nullptr;
  // The script gets the same handler object that is registered here and must keep it, since
  // UnlistenEvent takes the handler and not the Lua function.
  Halcyra::AnimatorExtensions::ListenEvent(animator, eventName, *handler);
  return handler;
}

void AnimatorToLua::UnlistenEvent(int32_t comHandle, const std::string& eventName, const Handler& handler) {
  // A nil handler is replaced by a default-constructed one, so the pointer is never dereferenced
  // when null.
  engine::Animator& animator = Require(comHandle, "UnlistenEvent");
  Halcyra::AnimatorExtensions::UnlistenEvent(&animator, eventName,
                                             handler ? *handler : Halcyra::AnimatorEventHandler());
}

void AnimatorToLua::WaitEvent(int32_t comHandle, const std::string& eventName, luabind::LuaFunction func) {
  Halcyra::AnimatorEventHandler handler = HandlerAround(std::move(func));
  Halcyra::AnimatorExtensions::WaitEvent(&Require(comHandle, "WaitEvent"), eventName, std::move(handler));
}

void AnimatorToLua::Register(luabind::ClassRegistry& registry) {
  // What the asset and resource facades give scripts for a controller, and the listeners they keep.
  registry.Class<engine::RuntimeAnimatorController>("RuntimeAnimatorController");
  // ListenEvent returns this type as userdata, and ClassOf for it stays null until the class is
  // defined.
  registry.Class<Halcyra::AnimatorEventHandler>("Halcyra.AnimatorEventHandler");
  using A = AnimatorToLua;
  registry.StaticClass("BrumelFramework.AnimatorToLua")
      .Function("SetTrigger", &A::SetTrigger)
      .Function("ResetTrigger", &A::ResetTrigger)
      .Function("SetInt", &A::SetInt)
      .Function("SetState", &A::SetState)
      .Function("SetBool", &A::SetBool)
      .Function("SetController", &A::SetController)
      .Function("ListenEvent", &A::ListenEvent)
      .Function("UnlistenEvent", &A::UnlistenEvent)
      .Function("WaitEvent", &A::WaitEvent);
}

namespace {

const bool registered = [] {
  AnimatorToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
