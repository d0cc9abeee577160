/*
 * Routes error text to the scripts' handler or to the console, with a static flag that stops a
 * report from re-entering the handler.
 */
#include "luabridge/to_lua_accelerator.h"

#include "engine/core/console.h"
#include "luabridge/lua_manager.h"

namespace BrumelFramework {

void ToLuaAccelerator::LogError(const std::string& text) {
  static bool reporting = false;
  Vesk::LuaManager* manager = Vesk::LuaManager::Singleton();
  if (reporting || !manager || !manager->isOpen()) {
    engine::Debug::LogError(text);
    return;
  }
  reporting = true;
  // Clears the flag on scope exit, even when CallFunction throws; a flag left set would send later
  // reports to the console.
  struct Reset {
    ~Reset() { reporting = false; }
  } reset;
  manager->CallFunction("logError", text);
}

}  // namespace BrumelFramework
