#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "luabind/lua_function.h"
#include "widgets/ui_event_listener.h"

namespace luabind {
class ClassRegistry;
struct ClassDef;
}  // namespace luabind

namespace Vesk {

class NetworkManager;
class PanelManager;
class ResourceManager;

// A host callback without arguments, as scripts hold one (Lua: Vesk.LuaHelper.HostAction, whose Invoke
// runs it).
struct HostAction {
  std::function<void()> function;
  void Invoke() const { function(); }
};

// A click handler of the widget package's event listener, as scripts hold one (Lua:
// UIEventListener.VoidDelegate); an onClick event takes it as it takes a Lua function.
struct ClickHandler {
  UIEventListener::VoidDelegate::Function function;
};

// Hands scripts a few host objects and turns Lua functions into host callbacks. A Lua error inside a
// function it calls fails the host code that called it.
class LuaHelper {
 public:
  using LuaFunction = luabind::LuaFunction;

  // The class of the game's main script code with exactly that full name, or nullptr.
  static const luabind::ClassDef* GetType(const std::string& classname);
  static PanelManager* GetPanelManager();
  static ResourceManager* GetResManager();
  static NetworkManager* GetNetManager();
  // Calls func with no arguments.
  static std::shared_ptr<HostAction> Action(LuaFunction func);
  // Calls func with the clicked object.
  static std::shared_ptr<ClickHandler> VoidDelegate(LuaFunction func);
  // Calls func with the bytes (a Lua string) when it is given, then warns "OnCallLuaFunc length:>>"
  // and the byte count; without bytes it fails after the call.
  static void OnCallLuaFunc(const std::optional<std::vector<uint8_t>>& data, const LuaFunction& func);
  // Warns "OnJsonCallback data:>>", the data, " lenght:>>" and its length in UTF-16 code units, then
  // calls func with the data when it is given.
  static void OnJsonCallFunc(const std::string& data, const LuaFunction& func);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace Vesk
