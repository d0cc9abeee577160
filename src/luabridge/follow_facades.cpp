/*
 * Lets scripts drive three follow behaviours through component handles. A call turns its component
 * handle into the behaviour through RequireCom and then reads or writes that behaviour directly,
 * so no state is kept here. The on/off settings of TransformByTarget share one setter and one
 * getter that take a pointer to the bool member and exchange integers with the script. Target
 * handles go through the object pool instead and may yield no target. All three classes are
 * registered during static initialisation.
 */
#include "luabridge/follow_facades.h"

#include "luabind/class_registry.h"
#include "luabridge/lua_object_pool.h"
#include "luabridge/to_lua_accelerator.h"

namespace BrumelFramework {

namespace {

// The transform of a target handle: none for 0, and none after the pool's report for an empty slot.
engine::Transform* TargetOf(int32_t handle) {
  // 0 is handled before the pool is asked, so clearing a target on purpose does not cause the
  // empty-slot report.
  return handle == 0 ? nullptr : LuaObjectPool::singleton().GetTransform(handle);
}

// Returns a reference because RequireCom fails the call instead of returning nothing, so callers
// need no null check. The two strings name the facade and the operation.
WidgetFollowTarget& Follower(int32_t comHandle, const char* operation) {
  return WidgetFollowTargetToLua::RequireCom(comHandle, "WidgetFollowTargetToLua", operation);
}

TransformByTarget& Copier(int32_t comHandle, const char* operation) {
  return TransformByTargetToLua::RequireCom(comHandle, "TransformByTargetToLua", operation);
}

using Switch = bool TransformByTarget::*;

// The compiler cannot tell whether the operation name and the member pointer belong together, so
// each caller has to pair them correctly. A value of 5 is stored as true and read back by
// GetSwitch as 1, not 5.
void SetSwitch(int32_t comHandle, const char* operation, Switch field, int32_t value) {
  Copier(comHandle, operation).*field = ToLuaAccelerator::intToBool(value);
}

int32_t GetSwitch(int32_t comHandle, const char* operation, Switch field) {
  return ToLuaAccelerator::boolToInt(Copier(comHandle, operation).*field);
}

}  // namespace

void WidgetFollowTargetToLua::SyncPosition(int32_t followTarget, engine::Vector3 pos) {
  Follower(followTarget, "SyncPosition").SyncPosition(pos);
}

void WidgetFollowTargetToLua::SetTarget(int32_t followTarget, int32_t target) {
  // Resolved in its own statement, so a bad component handle fails the call before the target
  // handle is looked up.
  WidgetFollowTarget& follower = Follower(followTarget, "SetTarget");
  follower.SetTarget(TargetOf(target));
}

// The offset is returned by value; changing the result has no effect on the behaviour until it is
// passed to SetOffset.
engine::Vector3 WidgetFollowTargetToLua::GetOffset(int32_t followTarget) {
  return Follower(followTarget, "GetOffset").Offset();
}

void WidgetFollowTargetToLua::SetOffset(int32_t followTarget, engine::Vector3 offset) {
  Follower(followTarget, "SetOffset").SetOffset(offset);
}

void WidgetFollowTargetToLua::Register(luabind::ClassRegistry& registry) {
  using W = WidgetFollowTargetToLua;
  registry.StaticClass("BrumelFramework.WidgetFollowTargetToLua")
      .Function("SyncPosition", &W::SyncPosition)
      .Function("SetTarget", &W::SetTarget)
      .Function("GetOffset", &W::GetOffset)
      .Function("SetOffset", &W::SetOffset);
}

void TransformByTargetToLua::SetSyncPosition(int32_t comHadle, int32_t value) {
  SetSwitch(comHadle, "SetSyncPosition", &TransformByTarget::syncPosition, value);
}

int32_t TransformByTargetToLua::GetSyncPosition(int32_t comHadle) {
  return GetSwitch(comHadle, "GetSyncPosition", &TransformByTarget::syncPosition);
}

void TransformByTargetToLua::SetSyncPositionX(int32_t comHadle, int32_t value) {
  SetSwitch(comHadle, "SetSyncPositionX", &TransformByTarget::syncPositionX, value);
}

int32_t TransformByTargetToLua::GetSyncPositionX(int32_t comHadle) {
  return GetSwitch(comHadle, "GetSyncPositionX", &TransformByTarget::syncPositionX);
}

void TransformByTargetToLua::SetSyncPositionY(int32_t comHadle, int32_t value) {
  SetSwitch(comHadle, "SetSyncPositionY", &TransformByTarget::syncPositionY, value);
}

int32_t TransformByTargetToLua::GetSyncPositionY(int32_t comHadle) {
  return GetSwitch(comHadle, "GetSyncPositionY", &TransformByTarget::syncPositionY);
}

void TransformByTargetToLua::SetSyncPositionZ(int32_t comHadle, int32_t value) {
  SetSwitch(comHadle, "SetSyncPositionZ", &TransformByTarget::syncPositionZ, value);
}

int32_t TransformByTargetToLua::GetSyncPositionZ(int32_t comHadle) {
  return GetSwitch(comHadle, "GetSyncPositionZ", &TransformByTarget::syncPositionZ);
}

void TransformByTargetToLua::SetSyncPositionPrecision(int32_t comHadle, float precision) {
  // Goes through the behaviour's own setter, while the switches are written straight to their
  // fields. The getter below reads the field, so it shows what that setter left there.
  Copier(comHadle, "SetSyncPositionPrecision").SetSyncPositionPrecision(precision);
}

float TransformByTargetToLua::GetSyncPositionPrecision(int32_t comHadle) {
  return Copier(comHadle, "GetSyncPositionPrecision").syncPositionPrecision;
}

void TransformByTargetToLua::SetSyncRotation(int32_t comHadle, int32_t value) {
  SetSwitch(comHadle, "SetSyncRotation", &TransformByTarget::syncRotation, value);
}

int32_t TransformByTargetToLua::GetSyncRotation(int32_t comHadle) {
  return GetSwitch(comHadle, "GetSyncRotation", &TransformByTarget::syncRotation);
}

void TransformByTargetToLua::SetSyncScale(int32_t comHadle, int32_t value) {
  SetSwitch(comHadle, "SetSyncScale", &TransformByTarget::syncScale, value);
}

int32_t TransformByTargetToLua::GetSyncScale(int32_t comHadle) {
  return GetSwitch(comHadle, "GetSyncScale", &TransformByTarget::syncScale);
}

void TransformByTargetToLua::SetTarget(int32_t comHadle, int32_t target) {
  // As in the widget facade, the component is resolved before the target. A target handle that
  // finds nothing replaces the old target with none; the old one is not kept.
  TransformByTarget& copier = Copier(comHadle, "SetTarget");
  copier.target = TargetOf(target);
}

void TransformByTargetToLua::SetPositionOffset(int32_t comHadle, engine::Vector3 offset) {
  Copier(comHadle, "SetPositionOffset").posOffset = offset;
}

engine::Vector3 TransformByTargetToLua::SetPositionOffset(int32_t comHadle) {
  // Both overloads pass the same operation name, so a failure does not tell whether the script was
  // reading or writing.
  return Copier(comHadle, "SetPositionOffset").posOffset;
}

void TransformByTargetToLua::Register(luabind::ClassRegistry& registry) {
  using T = TransformByTargetToLua;
  // SetPositionOffset is bound twice, once to write and once to read. The casts are needed because
  // the bare name of an overloaded function does not say which one is meant.
  registry.StaticClass("BrumelFramework.TransformByTargetToLua")
      .Function("SetSyncPosition", &T::SetSyncPosition)
      .Function("GetSyncPosition", &T::GetSyncPosition)
      .Function("SetSyncPositionX", &T::SetSyncPositionX)
      .Function("GetSyncPositionX", &T::GetSyncPositionX)
      .Function("SetSyncPositionY", &T::SetSyncPositionY)
      .Function("GetSyncPositionY", &T::GetSyncPositionY)
      .Function("SetSyncPositionZ", &T::SetSyncPositionZ)
      .Function("GetSyncPositionZ", &T::GetSyncPositionZ)
      .Function("SetSyncPositionPrecision", &T::SetSyncPositionPrecision)
      .Function("GetSyncPositionPrecision", &T::GetSyncPositionPrecision)
      .Function("SetSyncRotation", &T::SetSyncRotation)
      .Function("GetSyncRotation", &T::GetSyncRotation)
      .Function("SetSyncScale", &T::SetSyncScale)
      .Function("GetSyncScale", &T::GetSyncScale)
      .Function("SetTarget", &T::SetTarget)
      .Function("SetPositionOffset", static_cast<void (*)(int32_t, engine::Vector3)>(&T::SetPositionOffset))
      .Function("SetPositionOffset", static_cast<engine::Vector3 (*)(int32_t)>(&T::SetPositionOffset));
}

void TransformLockerToLua::SetEulerAngles(int32_t comHadle, engine::Vector3 vet3) {
  // The vector is assigned whole, so a script that wants to change one angle must pass the other
  // two as well.
  RequireCom(comHadle, "TransformLockerToLua", "SetEulerAngles").eulerAngles = vet3;
}

void TransformLockerToLua::Register(luabind::ClassRegistry& registry) {
  registry.StaticClass("BrumelFramework.TransformLockerToLua")
      .Function("SetEulerAngles", &TransformLockerToLua::SetEulerAngles);
}

namespace {

// One initialiser registers all three facades in a fixed order. A facade added to this file needs
// its own line here, or its Register is not run.
const bool kRegistered = [] {
  luabind::ClassRegistry& registry = luabind::ClassRegistry::Instance();
  WidgetFollowTargetToLua::Register(registry);
  TransformByTargetToLua::Register(registry);
  TransformLockerToLua::Register(registry);
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
