/*
 * Gives Lua scripts read and write access to a UIEffectPanel through integer component handles.
 * Getters go through ReadPanel and setters through WithPanel; both look the component up with
 * GetCom on every call, so no pointer is kept between calls. The setters for layer type, queue
 * offset and queue flag write a field and then call SettingsChanged, while the followed panel is
 * handed to SetPanel. Registration with the Lua class registry happens during static
 * initialization.
 */
#include "ui/ui_effect_panel_to_lua.h"

#include "luabind/class_registry.h"
#include "luabridge/to_lua_accelerator.h"

namespace Vesk {

namespace {

using BrumelFramework::LuaObjectPool;

// The operation receives a reference, so it runs only when the handle resolved and needs no null
// check of its own.
template <class F>
void WithPanel(int32_t effHandle, F&& operation) {
  if (UIEffectPanel* effect = UIEffectPanelToLua::GetCom(effHandle)) operation(*effect);
}

template <class F>
int32_t ReadPanel(int32_t effHandle, F&& read) {
  const UIEffectPanel* effect = UIEffectPanelToLua::GetCom(effHandle);
  return effect ? read(*effect) : 0;
}

}  // namespace

int32_t UIEffectPanelToLua::GetPanelObj(int32_t effHandle) {
  return ReadPanel(effHandle, [](const UIEffectPanel& effect) {
    const widgets::UIPanel* panel = effect.m_Panel.get();
    // Two things can be absent: the effect panel, which ReadPanel handles, and the panel it
    // follows, which is handled here. Both give 0.
    return panel ? LuaObjectPool::singleton().NewGameObject(panel->gameObject(), 0) : 0;
  });
}

void UIEffectPanelToLua::SetPanelObj(int32_t effHandle, int32_t panelObjHandle) {
  WithPanel(effHandle, [panelObjHandle](UIEffectPanel& effect) {
    const engine::GameObject* holder = LuaObjectPool::singleton().GetGameObject(panelObjHandle);
    effect.SetPanel(holder ? holder->GetComponent<widgets::UIPanel>() : nullptr);
  });
}

int32_t UIEffectPanelToLua::GetLayerType(int32_t effHandle) {
  return ReadPanel(effHandle,
                   [](const UIEffectPanel& effect) { return static_cast<int32_t>(effect.m_LayerType); });
}

void UIEffectPanelToLua::SetLayerType(int32_t effHandle, int32_t type) {
  WithPanel(effHandle, [type](UIEffectPanel& effect) {
    // The number is cast without a range check, so the caller has to pass a value of
    // UIEffectPanel::Type. SettingsChanged follows the write so that it runs with the new value in
    // place.
    effect.m_LayerType = static_cast<UIEffectPanel::Type>(type);
    effect.SettingsChanged();
  });
}

int32_t UIEffectPanelToLua::GetRenderQueueOffset(int32_t effHandle) {
  return ReadPanel(effHandle, [](const UIEffectPanel& effect) { return effect.m_RenderQueueOffset; });
}

void UIEffectPanelToLua::SetRenderQueueOffset(int32_t effHandle, int32_t offset) {
  WithPanel(effHandle, [offset](UIEffectPanel& effect) {
    effect.m_RenderQueueOffset = offset;
    effect.SettingsChanged();
  });
}

int32_t UIEffectPanelToLua::GetAddQueueFlag(int32_t effHandle) {
  return ReadPanel(effHandle, [](const UIEffectPanel& effect) {
    return BrumelFramework::ToLuaAccelerator::boolToInt(effect.AddQueue);
  });
}

void UIEffectPanelToLua::SetAddQueueFlag(int32_t effHandle, int32_t flag) {
  WithPanel(effHandle, [flag](UIEffectPanel& effect) {
    effect.AddQueue = BrumelFramework::ToLuaAccelerator::intToBool(flag);
    effect.SettingsChanged();
  });
}

void UIEffectPanelToLua::Register(luabind::ClassRegistry& registry) {
  using F = UIEffectPanelToLua;
  registry.Class<UIEffectPanel>("UIEffectPanel").Component();
  registry.StaticClass("Vesk.UIEffectPanelToLua")
      .Function("GetPanelObj", &F::GetPanelObj)
      .Function("SetPanelObj", &F::SetPanelObj)
      .Function("GetLayerType", &F::GetLayerType)
      .Function("SetLayerType", &F::SetLayerType)
      .Function("GetRenderQueueOffset", &F::GetRenderQueueOffset)
      .Function("SetRenderQueueOffset", &F::SetRenderQueueOffset)
      .Function("GetAddQueueFlag", &F::GetAddQueueFlag)
      .Function("SetAddQueueFlag", &F::SetAddQueueFlag);
}

namespace {

// The constant exists for its initializer, which registers the class without an explicit call from
// elsewhere.
const bool kRegistered = [] {
  UIEffectPanelToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Vesk
