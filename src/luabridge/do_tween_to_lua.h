#pragma once

#include <cstdint>

#include "engine/core/math/vector3.h"
#include "luabind/lua_function.h"
#include "tween/tween_enums.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// How scripts start tweens on the object of a handle: one call sets the start value at once and
// starts one tween of the world position, local position, local scale, local rotation, the alpha of
// the object's first widget or the local position along a path, with optional Lua functions called
// without arguments when it starts and when it completes. Each call starts a new tween beside any
// running on the same value. A handle that names no object fails the call after the handle pool's
// report, and nothing starts; so does DoAlpha on an object without a widget.
class DoTweenToLua {
 public:
  using LuaFunction = luabind::LuaFunction;
  using Vector3 = engine::Vector3;

  // Ease numbers as GetEaseType maps them; overshoot is the back curves' overshoot, the elastic
  // curves' amplitude and the flash curves' count.
  static void DoMove(int32_t handle, Vector3 from, Vector3 to, float time, const LuaFunction& onStart,
                     const LuaFunction& onComplete, int32_t ease, float overshoot);
  static void DoLocalMove(int32_t handle, Vector3 from, Vector3 to, float time, const LuaFunction& onStart,
                          const LuaFunction& onComplete, int32_t ease, float overshoot);
  static void DoScale(int32_t handle, Vector3 from, Vector3 to, float time, const LuaFunction& onStart,
                      const LuaFunction& onComplete, int32_t ease, float overshoot);
  // From and to are Euler angles; the rotate mode as GetRotateMode maps it; the default ease, and
  // overshoot is not used.
  static void DoRotate(int32_t handle, Vector3 from, Vector3 to, float time, const LuaFunction& onStart,
                       const LuaFunction& onComplete, int32_t rotateMode, float overshoot);
  static void DoAlpha(int32_t handle, float from, float to, float time, const LuaFunction& onStart,
                      const LuaFunction& onComplete, int32_t ease, float overshoot);
  // Sets the local position to p1 and moves along p1, p2, p3 in the parent's space; the path type as
  // GetPathType maps it; the default ease, and overshoot is not used.
  static void DoLocalMovePath(int32_t handle, Vector3 p1, Vector3 p2, Vector3 p3, float time,
                              const LuaFunction& onStart, const LuaFunction& onComplete, int32_t pathType,
                              float overshoot);

  // Kill every tween without completing it; Clear also lets go of the slots kept for reuse.
  static void DoKillAll();
  static void Clear();

  // 0 to 37 give the ease of that number, anything else 28 (in-out back).
  static tween::Ease GetEaseType(int32_t number);
  // 0 to 3 give themselves, anything else 1.
  static tween::RotateMode GetRotateMode(int32_t number);
  // 0 gives straight segments, anything else the Catmull-Rom curve.
  static tween::PathType GetPathType(int32_t number);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
