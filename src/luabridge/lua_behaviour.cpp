#include "luabridge/lua_behaviour.h"

namespace Vesk {

ENGINE_DEFINE_TYPE(LuaBehaviour, "Vesk.LuaBehaviour")
ENGINE_DEFINE_TYPE(LuaViewBehaviour, "Vesk.LuaViewBehaviour")

}  // namespace Vesk
