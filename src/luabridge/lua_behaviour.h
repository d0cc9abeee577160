#pragma once

#include "engine/core/behaviour.h"

namespace Vesk {

// Lets Lua code live on a scene object: calls a Lua function once when the component starts.
class LuaBehaviour : public engine::Behaviour {
  ENGINE_OBJECT(LuaBehaviour, engine::Behaviour)
};

// A Lua behaviour of a screen; it starts exactly as its base does.
class LuaViewBehaviour : public LuaBehaviour {
  ENGINE_OBJECT(LuaViewBehaviour, LuaBehaviour)
};

}  // namespace Vesk
