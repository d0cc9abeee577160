#pragma once

#include <cstdint>

#include "engine/core/math/vector3.h"
#include "luabridge/component_to_lua.h"
#include "widgets/ui_spring_panel.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// Scripts spring a scrolled panel's object to a local position. It takes an object handle, not a
// component handle: the spring panel is added to the object when it has none.
class SpringPanelToLua : public ComponentToLua<widgets::SpringPanel> {
 public:
  // Starts the spring motion toward the local position v with strength sth. A handle that names no
  // object fails the call after the handle pool's report; so do a target that is not finite and a
  // negative strength, and nothing is added or moved.
  static void BeginMove(int32_t handle, engine::Vector3 v, int32_t sth);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
