/*
 * Binds LuaManager during static initialisation, taking its registered name as the sign that the
 * work is already done.
 */
#include "luabridge/host_classes.h"

#include "luabind/class_registry.h"
#include "luabridge/lua_manager.h"

namespace Vesk {

void RegisterHostClasses(luabind::ClassRegistry& registry) {
  if (registry.Find("Vesk.LuaManager")) return;
  LuaManager::Register(registry);
}

namespace {

const bool kRegistered = [] {
  RegisterHostClasses(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Vesk
