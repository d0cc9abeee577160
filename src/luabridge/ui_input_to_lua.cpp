/*
 * Lets Lua scripts read, write and watch text inputs, toggles and sliders through integer
 * component handles. Two ways of looking up a handle are used: GetCom gives a pointer that may be
 * null and is tested here, while RequireCom gives a reference and fails the call itself. Change
 * callbacks wrap a Lua function and are added to the component's own list, so they live with the
 * component and not in these classes.
 */
#include "luabridge/ui_input_to_lua.h"

#include <cmath>

#include "engine/core/console.h"
#include "luabind/class_registry.h"
#include "luabind/lua_error.h"
#include "luabridge/lua_callback.h"

namespace BrumelFramework {

void UIInputToLua::SetText(int32_t comHandle, const std::string& str) {
  widgets::UIInput* input = GetCom(comHandle);
  if (!input) {
    engine::Debug::LogError("UIInput::SetText error!!input label is null!!input=");
    return;
  }
  input->set_value(str);
}

std::optional<std::string> UIInputToLua::GetText(int32_t comHandle) {
  const widgets::UIInput* input = GetCom(comHandle);
  if (!input) {
    engine::Debug::LogError("UIInput::GetText error!!input label is null!!input=");
    // An empty optional keeps a missing input apart from an input whose text is empty, which
    // returns an empty string.
    return std::nullopt;
  }
  return input->value();
}

void UIInputToLua::SetonChange(int32_t comHanle, const luabind::LuaFunction& function) {
  // Wrapped before the handle is looked up. If the lookup then fails, the wrapper is destroyed on
  // the way out and nothing has been added.
  auto callback = LuaCallback(function);
  RequireCom(comHanle, "UIInputToLua", "SetonChange").onChange.Add(std::move(callback));
}

void UIInputToLua::Register(luabind::ClassRegistry& registry) {
  registry.StaticClass("BrumelFramework.UIInputToLua")
      .Function("SetText", &UIInputToLua::SetText)
      .Function("GetText", &UIInputToLua::GetText)
      .Function("SetonChange", &UIInputToLua::SetonChange);
}

int32_t UIToggleToLua::GetValue(int32_t handle) {
  // Scripts get a number and not a boolean. In Lua the number 0 counts as true, so a script must
  // compare the result with 0 or 1 instead of testing it directly.
  return RequireCom(handle, "UIToggleToLua", "GetValue").value() ? 1 : 0;
}

void UIToggleToLua::SetValue(int32_t handle, int32_t value) {
  RequireCom(handle, "UIToggleToLua", "SetValue").set_value(value != 0);
}

void UIToggleToLua::SetStartActive(int32_t handle) {
  // Touches the start setting alone; the toggle's current value is changed through SetValue.
  RequireCom(handle, "UIToggleToLua", "SetStartActive").startsActive = true;
}

void UIToggleToLua::SetEnabled(int32_t handle, int32_t enable) {
  RequireCom(handle, "UIToggleToLua", "SetEnabled").set_enabled(enable != 0);
}

void UIToggleToLua::Register(luabind::ClassRegistry& registry) {
  registry.StaticClass("BrumelFramework.UIToggleToLua")
      .Function("GetValue", &UIToggleToLua::GetValue)
      .Function("SetValue", &UIToggleToLua::SetValue)
      .Function("SetStartActive", &UIToggleToLua::SetStartActive)
      .Function("SetEnabled", &UIToggleToLua::SetEnabled);
}

float UISliderToLua::GetValue(int32_t comHandle) {
  return RequireCom(comHandle, "UISliderToLua", "GetValue").value();
}

void UISliderToLua::SetValue(int32_t comHandle, float value) {
  // NaN compares false with every number, so limiting by comparison could let it through; it is
  // stopped here. The test precedes the lookup, so a NaN with a bad handle reports the argument
  // and not the handle.
  if (std::isnan(value))
    throw luabind::ArgumentError("UISliderToLua::SetValue error!the value is not a number");
  RequireCom(comHandle, "UISliderToLua", "SetValue").set_value(value);
}

void UISliderToLua::OnChange(int32_t comHandle, const luabind::LuaFunction& fuc) {
  auto callback = LuaCallback(fuc);
  RequireCom(comHandle, "UISliderToLua", "OnChange").onChange.Add(std::move(callback));
}

void UISliderToLua::Register(luabind::ClassRegistry& registry) {
  registry.StaticClass("BrumelFramework.UISliderToLua")
      .Function("GetValue", &UISliderToLua::GetValue)
      .Function("SetValue", &UISliderToLua::SetValue)
      .Function("OnChange", &UISliderToLua::OnChange);
}

namespace {

const bool kRegistered = [] {
  UIInputToLua::Register(luabind::ClassRegistry::Instance());
  UIToggleToLua::Register(luabind::ClassRegistry::Instance());
  UISliderToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
