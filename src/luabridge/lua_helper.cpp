/*
 * Gives scripts the manager singletons and class lookup by name, and wraps Lua functions as host
 * callbacks. Each wrapper owns its function reference by capture, so the function stays referenced
 * as long as the wrapper lives. Two further calls pass binary or text data to a Lua function and
 * log its length. Everything is bound during static initialisation.
 */
#include "luabridge/lua_helper.h"

#include <stdexcept>

#include "base/utf16.h"
#include "client/resource_manager.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "luabind/class_descriptor.h"
#include "luabind/class_registry.h"
#include "net/network_manager.h"
#include "ui/panel_manager.h"

namespace Vesk {

const luabind::ClassDef* LuaHelper::GetType(const std::string& classname) {
  return luabind::ClassRegistry::Instance().FindInMainCode(classname, false);
}

PanelManager* LuaHelper::GetPanelManager() { return PanelManager::Singleton(); }

ResourceManager* LuaHelper::GetResManager() { return ResourceManager::Singleton(); }

NetworkManager* LuaHelper::GetNetManager() { return NetworkManager::Singleton(); }

std::shared_ptr<HostAction> LuaHelper::Action(LuaFunction func) {
  return std::make_shared<HostAction>(HostAction{[func = std::move(func)] { func.Call(); }});
}

// Unlike the wrapper from Action, this one passes the clicked object on to the Lua function.
std::shared_ptr<ClickHandler> LuaHelper::VoidDelegate(LuaFunction func) {
  return std::make_shared<ClickHandler>(
      ClickHandler{[func = std::move(func)](engine::GameObject* clicked) { func.Call(clicked); }});
}

// The callback runs before the data check, so it is called even with an empty optional, and the
// exception follows afterwards. Without a valid function the length is still logged.
void LuaHelper::OnCallLuaFunc(const std::optional<std::vector<uint8_t>>& data, const LuaFunction& func) {
  if (func.valid()) func.Call(data);
  if (!data) throw std::invalid_argument("LuaHelper.OnCallLuaFunc: there is no data to count");
  engine::Debug::LogWarning("OnCallLuaFunc length:>>" + std::to_string(data->size()));
}

// Logs first, so the text is on record even if the callback fails. The length counts UTF-16 units,
// not bytes: "é" is two bytes in UTF-8 but counts as 1.
void LuaHelper::OnJsonCallFunc(const std::string& data, const LuaFunction& func) {
  engine::Debug::LogWarning("OnJsonCallback data:>>" + data + " lenght:>>" +
                            std::to_string(base::Utf16Length(data)));
  if (func.valid()) func.Call(data);
}

void LuaHelper::Register(luabind::ClassRegistry& registry) {
  // Bound as a class of its own so that a script can call Invoke on what Action returns.
  registry.Class<HostAction>("Vesk.LuaHelper.HostAction").Method("Invoke", &HostAction::Invoke);
  registry.StaticClass("Vesk.LuaHelper")
      .Function("GetType", &LuaHelper::GetType)
      .Function("GetPanelManager", &LuaHelper::GetPanelManager)
      .Function("GetResManager", &LuaHelper::GetResManager)
      .Function("GetNetManager", &LuaHelper::GetNetManager)
      .Function("Action", &LuaHelper::Action)
      .Function("VoidDelegate", &LuaHelper::VoidDelegate)
      .Function("OnCallLuaFunc", &LuaHelper::OnCallLuaFunc)
      .Function("OnJsonCallFunc", &LuaHelper::OnJsonCallFunc);
}

namespace {

const bool kRegistered = [] {
  LuaHelper::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Vesk
