#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "luabind/lua_function.h"
#include "luabridge/component_to_lua.h"
#include "widgets/ui_input.h"
#include "widgets/ui_slider.h"
#include "widgets/ui_toggle.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// Scripts read and write text input fields by component handle. SetText and GetText log an error and
// do nothing (GetText gives nil) without an input field; SetonChange fails the call.
class UIInputToLua : public ComponentToLua<widgets::UIInput> {
 public:
  // Sets the value: validated, shown, and the change callbacks run when it changed.
  static void SetText(int32_t comHandle, const std::string& str);
  static std::optional<std::string> GetText(int32_t comHandle);
  // Appends a change callback calling the function; every call appends one more.
  static void SetonChange(int32_t comHanle, const luabind::LuaFunction& function);

  static void Register(luabind::ClassRegistry& registry);
};

// Scripts drive toggles by component handle. Every operation fails the call when the handle names no
// toggle.
class UIToggleToLua : public ComponentToLua<widgets::UIToggle> {
 public:
  static int32_t GetValue(int32_t handle);
  // On for any value but 0, with the toggle's group rules and notifications.
  static void SetValue(int32_t handle, int32_t value);
  // Sets the start-on setting, which the toggle reads when it starts.
  static void SetStartActive(int32_t handle);
  // Enables or disables the toggle component; its object stays as it is.
  static void SetEnabled(int32_t handle, int32_t enable);

  static void Register(luabind::ClassRegistry& registry);
};

// Scripts drive sliders by component handle. Every operation fails the call when the handle names no
// slider.
class UISliderToLua : public ComponentToLua<widgets::UISlider> {
 public:
  static float GetValue(int32_t comHandle);
  // Kept within 0 to 1; NaN fails the call and changes nothing.
  static void SetValue(int32_t comHandle, float value);
  // Appends a change callback calling the function; every call appends one more.
  static void OnChange(int32_t comHandle, const luabind::LuaFunction& fuc);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
