#pragma once

#include "engine/core/behaviour.h"

namespace Vesk {

// Routes the click, press and drag events of its object's event listener to Lua functions.
class LuaUIEventFuncs : public engine::Behaviour {
  ENGINE_OBJECT(LuaUIEventFuncs, engine::Behaviour)

 public:
  // Saved fields: which events may be routed.
  bool NeedClick = false;
  bool NeedPress = false;
  bool NeedDrag = false;
};

}  // namespace Vesk
