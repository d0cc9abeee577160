#pragma once

#include <cstdint>
#include <string>

#include "luabind/lua_function.h"
#include "luabridge/component_to_lua.h"
#include "ui/ui_effect_tool.h"

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// The scripts' hold on a UI effect tool, by component handle; object handles of 0 stand for no object
// and the clip flag is set by any non-zero value. A handle that names no tool does nothing (PlayEffect
// then gives "").
class UIEffectToolToLua : public BrumelFramework::ComponentToLua<UIEffectTool> {
 public:
  static std::string PlayEffect(int32_t comHandle, const std::string& key, int32_t parentHandle,
                                int32_t panelHandle, const luabind::LuaFunction& function, int32_t clip,
                                int32_t rootPanelHandle);
  static void StopEffect(int32_t comHandle, const std::string& key);
  // The function, called with no arguments, as the completion handler of the name or instance key.
  static void ListenEvent(int32_t comHandle, const std::string& name, const luabind::LuaFunction& function);
  static void ShowBeginEffect(int32_t comHandle);
  static void UnShowBeginEffect(int32_t comHandle);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace Vesk
