/*
 * Lets scripts steer the scene camera delegate through static functions. Except for GetObj, each
 * operation first fetches the delegate through a checking helper that throws when it, or the grey
 * effect where needed, is absent. The work itself is then forwarded to the delegate. Registration
 * runs by itself through a constant at the end.
 */
#include "world/scene_camera_delegate_to_lua.h"

#include <stdexcept>
#include <string>

#include "luabind/class_registry.h"
#include "luabridge/lua_object_pool.h"
#include "luabridge/to_lua_accelerator.h"
#include "world/scene_camera_delegate.h"

namespace Vesk {

namespace {

// Builds messages such as "SceneCameraDelegateToLua::StopDelegate error!there is no scene camera
// delegate". Being noreturn, it lets callers use the checked pointer right after the test.
[[noreturn]] void Fail(const char* operation, const char* what) {
  throw std::runtime_error(std::string("SceneCameraDelegateToLua::") + operation + " error!" + what);
}

SceneCameraDelegate& Delegate(const char* operation) {
  SceneCameraDelegate* delegate = SceneCameraDelegate::Singleton();
  if (!delegate) Fail(operation, "there is no scene camera delegate");
  return *delegate;
}

// The delegate's MakeGray and SetGrayEnable use the effect without testing it, so the grey
// operations must come through here.
SceneCameraDelegate& GrayDelegate(const char* operation) {
  SceneCameraDelegate& delegate = Delegate(operation);
  if (!delegate.gray()) Fail(operation, "the scene camera has no grey effect");
  return delegate;
}

}  // namespace

void SceneCameraDelegateToLua::DelegateToFollowTarget(int32_t target, engine::Vector3 offset,
                                                      engine::Vector3 rotation, int32_t initLerp) {
  SceneCameraDelegate& delegate = Delegate("DelegateToFollowTarget");
  engine::Transform* followed = BrumelFramework::LuaObjectPool::singleton().GetTransform(target);
  // This check must come before followRole, which would drop the running controller even for a
  // null target. The temporary message text lives until Fail has copied it into the exception.
  if (!followed) Fail("DelegateToFollowTarget", ("obj is null!obj handle=" + std::to_string(target)).c_str());
  delegate.followRole(followed, offset, rotation, BrumelFramework::ToLuaAccelerator::intToBool(initLerp));
}

void SceneCameraDelegateToLua::StopDelegate() { Delegate("StopDelegate").stop(); }

int32_t SceneCameraDelegateToLua::GetObj() {
  SceneCameraDelegate* delegate = SceneCameraDelegate::Singleton();
  // A missing delegate is an ordinary answer here, so the singleton is read directly instead of
  // through the throwing helper.
  return delegate ? BrumelFramework::LuaObjectPool::singleton().NewGameObject(delegate->gameObject(), 0) : 0;
}

void SceneCameraDelegateToLua::MakeGray(float value) { GrayDelegate("MakeGray").MakeGray(value); }

void SceneCameraDelegateToLua::SetGrayEnable(bool enabled) {
  GrayDelegate("SetGrayEnable").SetGrayEnable(enabled);
}

void SceneCameraDelegateToLua::Register(luabind::ClassRegistry& registry) {
  using D = SceneCameraDelegateToLua;
  registry.StaticClass("Vesk.SceneCameraDelegateToLua")
      .Function("DelegateToFollowTarget", &D::DelegateToFollowTarget)
      .Function("StopDelegate", &D::StopDelegate)
      .Function("GetObj", &D::GetObj)
      .Function("MakeGray", &D::MakeGray)
      // The switch as a Lua boolean, or as a number (0 false).
      .Function("SetGrayEnable", &D::SetGrayEnable)
      .Function("SetGrayEnable", [](int32_t enabled) {
        D::SetGrayEnable(BrumelFramework::ToLuaAccelerator::intToBool(enabled));
      });
}

namespace {

// Initialising this constant runs the registration, so no other code has to call Register.
const bool kRegistered = [] {
  SceneCameraDelegateToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Vesk
