#include "luabridge/lua_ui_event_funcs.h"

namespace Vesk {

namespace {

void DescribeLuaUIEventFuncs(engine::TypeBuilder<LuaUIEventFuncs>& type) {
  type.Field("NeedClick", &LuaUIEventFuncs::NeedClick)
      .Field("NeedPress", &LuaUIEventFuncs::NeedPress)
      .Field("NeedDrag", &LuaUIEventFuncs::NeedDrag);
}

}  // namespace

ENGINE_DEFINE_TYPE(LuaUIEventFuncs, "Vesk.LuaUIEventFuncs", &DescribeLuaUIEventFuncs)

}  // namespace Vesk
