#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math/vector3.h"
#include "luabridge/component_to_lua.h"
#include "world/terrain_nav_data.h"

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// The current scene data holder for scripts. Without a holder both operations fail the call.
class SceneDataHolderToLua {
 public:
  // A new handle of the object stored under the key on each call; 0 when the key is absent (after the
  // holder's error line) or its object is gone.
  static int32_t GetGameObjectData(const std::string& key);
  // The vector stored under the key; zero when it is absent (after the holder's error line).
  static engine::Vector3 GetVector3Data(const std::string& key);

  static void Register(luabind::ClassRegistry& registry);
};

// A height grid for scripts, by component handle; a handle naming no grid fails the call.
class TerrainNavDataToLua : public BrumelFramework::ComponentToLua<TerrainNavData> {
 public:
  static float GetHeight(int32_t comHandle, float x, float z);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace Vesk
