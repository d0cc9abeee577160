/*
 * Exposes UIEffectTool to Lua by turning handles, integer flags and Lua functions into the types
 * the tool takes. Each call resolves the component handle first and then forwards to a single tool
 * method. Lua functions are wrapped as std::function handlers, which the tool may keep and call
 * long after the binding returned.
 */
#include "ui/ui_effect_tool_to_lua.h"

#include "luabind/class_registry.h"
#include "luabridge/to_lua_accelerator.h"

namespace Vesk {

namespace {

engine::GameObject* ObjectOf(int32_t objHandle) {
  return BrumelFramework::LuaObjectPool::singleton().GetGameObject(objHandle);
}

// The lambda holds its own copy of the LuaFunction, because the reference is not guaranteed to
// last beyond the call. An invalid function becomes an empty handler, which the tool tests for
// before subscribing.
UIEffectTool::Handler CallerOf(const luabind::LuaFunction& function) {
  if (!function.valid()) return {};
  return [function] { function.Call(); };
}

}  // namespace

std::string UIEffectToolToLua::PlayEffect(int32_t comHandle, const std::string& key, int32_t parentHandle,
                                          int32_t panelHandle, const luabind::LuaFunction& function,
                                          int32_t clip, int32_t rootPanelHandle) {
  UIEffectTool* tool = GetCom(comHandle);
  if (!tool) return {};
  // The play flag keeps its default of true, so this entry point only starts effects.
  UIEffectTool::PlayArguments arguments;
  arguments.parent = ObjectOf(parentHandle);
  arguments.panel = ObjectOf(panelHandle);
  arguments.function = CallerOf(function);
  arguments.clip = BrumelFramework::ToLuaAccelerator::intToBool(clip);
  arguments.rootPanel = ObjectOf(rootPanelHandle);
  return tool->PlayEffect(key, arguments);
}

void UIEffectToolToLua::StopEffect(int32_t comHandle, const std::string& key) {
  // No parent is given, so a stop under the name of a Ready entry returns early in PlayReady. A
  // Ready instance is stopped by the instance key that PlayEffect returned.
  UIEffectTool::PlayArguments stop;
  stop.play = false;
  if (UIEffectTool* tool = GetCom(comHandle)) tool->PlayEffect(key, stop);
}

void UIEffectToolToLua::ListenEvent(int32_t comHandle, const std::string& name,
                                    const luabind::LuaFunction& function) {
  // An invalid function still replaces the stored handler, with an empty one, and so ends the
  // notifications for later plays.
  if (UIEffectTool* tool = GetCom(comHandle)) tool->SetOnFinished(name, CallerOf(function));
}

void UIEffectToolToLua::ShowBeginEffect(int32_t comHandle) {
  if (UIEffectTool* tool = GetCom(comHandle)) tool->SetBeginEffectOnOrOff(true);
}

void UIEffectToolToLua::UnShowBeginEffect(int32_t comHandle) {
  if (UIEffectTool* tool = GetCom(comHandle)) tool->SetBeginEffectOnOrOff(false);
}

void UIEffectToolToLua::Register(luabind::ClassRegistry& registry) {
  using F = UIEffectToolToLua;
  registry.StaticClass("Vesk.UIEffectToolToLua")
      .Function("PlayEffect", &F::PlayEffect)
      .Function("StopEffect", &F::StopEffect)
      .Function("ListenEvent", &F::ListenEvent)
      .Function("ShowBeginEffect", &F::ShowBeginEffect)
      .Function("UnShowBeginEffect", &F::UnShowBeginEffect);
}

namespace {

// Initializing this constant performs the registration; the value itself carries no information.
const bool kRegistered = [] {
  UIEffectToolToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Vesk
