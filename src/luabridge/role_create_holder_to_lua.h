#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// Scripts find a named scene object. The behaviour itself does nothing; scenes may carry it.
class RoleCreateHolderToLua : public engine::Behaviour {
  ENGINE_OBJECT(RoleCreateHolderToLua, engine::Behaviour)

 public:
  // The first active scene object of the name, or at the "/"-separated path from a root, under a new
  // unlinked handle. The handle is made even when no object is found: it is not 0 and names nothing.
  static int32_t GetSceneObject(const std::string& scenename);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
