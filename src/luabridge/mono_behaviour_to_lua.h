#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "luabridge/component_to_lua.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// Scripts switch any behaviour on and off by component handle, and destroy it.
class MonoBehaviourToLua : public ComponentToLua<engine::Behaviour> {
 public:
  static void SetEnable(int32_t comHandle, int32_t enable);  // guarded
  // Fails the call when the handle names no behaviour.
  static int32_t GetEnable(int32_t comHandle);
  // Forgets the handle, then destroys the behaviour it named (at the end of the frame); a handle that
  // named none is only forgotten.
  static void DestroyCom(int32_t comHandle);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
