#pragma once

#include "engine/assets/texture2d.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// The current map camera for scripts; without one the picture is nil and every answer zero.
class MiniMapCameraToLua {
 public:
  static engine::Texture2D* GetMapTexture();
  static engine::Vector2 TransformWorldToUV(engine::Vector3 world);
  static engine::Vector2 TransformWorldDirToUV(engine::Vector3 direction);
  static engine::Vector3 TransformUVToWorld(engine::Vector2 uv);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace Vesk
