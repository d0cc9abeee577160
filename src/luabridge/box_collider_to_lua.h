#pragma once

#include <cstdint>

#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/physics/box_collider.h"
#include "luabridge/component_to_lua.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// Scripts switch and shape a box collider by component handle. Every operation fails the call when the
// handle names no box collider.
class BoxColliderToLua : public ComponentToLua<engine::BoxCollider> {
 public:
  static void SetEnable(int32_t comHandle, int32_t enable);
  static int32_t GetEnable(int32_t comHandle);
  // The size becomes (x, y, 0): a flat box, whatever its depth was.
  static void SetWidhAndHeight(int32_t comHandle, engine::Vector2 v2);
  static void SetCenterPosition(int32_t comHandle, engine::Vector3 v3);
  static engine::Vector3 GetSize(int32_t comHandle);
  static void SetSize(int32_t comHandle, engine::Vector3 size);
  static engine::Vector3 GetCenter(int32_t comHandle);
  static void SetCenter(int32_t comHandle, engine::Vector3 center);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
