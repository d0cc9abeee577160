#pragma once

#include <cstdint>

#include "engine/core/math/vector3.h"

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// The scene camera delegate for scripts. Without a delegate every operation but GetObj fails the call,
// as do the grey operations without the grey effect; a failing call changes nothing.
class SceneCameraDelegateToLua {
 public:
  // Follows the object of the handle; a handle naming no object fails the call after the pool's report.
  static void DelegateToFollowTarget(int32_t target, engine::Vector3 offset, engine::Vector3 rotation,
                                     int32_t initLerp);
  static void StopDelegate();
  // A new handle of the delegate's object; 0 without a delegate.
  static int32_t GetObj();
  static void MakeGray(float value);
  static void SetGrayEnable(bool enabled);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace Vesk
