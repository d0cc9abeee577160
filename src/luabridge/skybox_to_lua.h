#pragma once

#include <cstdint>

#include "engine/assets/material.h"
#include "engine/render/skybox.h"
#include "luabridge/component_to_lua.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// Scripts set and read a sky box's material by component handle; both fail the call when the handle
// names no sky box.
class SkyboxToLua : public ComponentToLua<engine::Skybox> {
 public:
  static void SetMaterial(int32_t comHandle, engine::Material* mat);
  static engine::Material* GetMaterial(int32_t comHandle);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
