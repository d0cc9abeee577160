#pragma once

#include <cstdint>

#include "engine/core/math/vector3.h"
#include "luabridge/component_to_lua.h"
#include "luabridge/transform_by_target.h"
#include "luabridge/transform_locker.h"
#include "luabridge/widget_follow_target.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// The facades of the follow behaviours. Every operation fails the call when its component handle names
// no behaviour of the kind; a target handle naming no object gives no target, after the pool's report.
// Switches are integers: non-zero is on, results are 1 or 0.

class WidgetFollowTargetToLua : public ComponentToLua<WidgetFollowTarget> {
 public:
  static void SyncPosition(int32_t followTarget, engine::Vector3 pos);
  // 0 clears the target; the element is placed over the new target at once.
  static void SetTarget(int32_t followTarget, int32_t target);
  static engine::Vector3 GetOffset(int32_t followTarget);
  static void SetOffset(int32_t followTarget, engine::Vector3 offset);

  static void Register(luabind::ClassRegistry& registry);
};

class TransformByTargetToLua : public ComponentToLua<TransformByTarget> {
 public:
  static void SetSyncPosition(int32_t comHadle, int32_t value);
  static int32_t GetSyncPosition(int32_t comHadle);
  static void SetSyncPositionX(int32_t comHadle, int32_t value);
  static int32_t GetSyncPositionX(int32_t comHadle);
  static void SetSyncPositionY(int32_t comHadle, int32_t value);
  static int32_t GetSyncPositionY(int32_t comHadle);
  static void SetSyncPositionZ(int32_t comHadle, int32_t value);
  static int32_t GetSyncPositionZ(int32_t comHadle);
  static void SetSyncPositionPrecision(int32_t comHadle, float precision);
  static float GetSyncPositionPrecision(int32_t comHadle);
  static void SetSyncRotation(int32_t comHadle, int32_t value);
  static int32_t GetSyncRotation(int32_t comHadle);
  static void SetSyncScale(int32_t comHadle, int32_t value);
  static int32_t GetSyncScale(int32_t comHadle);
  // 0 clears the target; the next frame copies the new one.
  static void SetTarget(int32_t comHadle, int32_t target);
  static void SetPositionOffset(int32_t comHadle, engine::Vector3 offset);
  // The one-argument form reads the offset and changes nothing.
  static engine::Vector3 SetPositionOffset(int32_t comHadle);

  static void Register(luabind::ClassRegistry& registry);
};

class TransformLockerToLua : public ComponentToLua<TransformLocker> {
 public:
  // The angles are applied at the next frame, when the locker locks its rotation.
  static void SetEulerAngles(int32_t comHadle, engine::Vector3 vet3);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
