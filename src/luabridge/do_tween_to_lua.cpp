/*
 * Starts tweens for scripts that know objects only by integer handles. A call that animates
 * resolves its handle through the pool, writes the start value into the object, creates one tween
 * and hooks the Lua functions to it through a shared record. The record and the tween's callbacks
 * refer to each other until the kill callback empties the record's tween. Ease, rotate mode and
 * path type arrive as plain numbers, and the mapping functions replace out-of-range values instead
 * of failing. The class registers itself with the script registry during static initialisation.
 */
#include "luabridge/do_tween_to_lua.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math/color.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "luabind/class_registry.h"
#include "luabridge/lua_object_pool.h"
#include "tween/shortcuts.h"
#include "tween/tween.h"
#include "tween/tween_manager.h"
#include "widgets/ui_widget.h"

namespace BrumelFramework {

namespace {

using engine::Transform;

// What a started tween keeps of its call: the Lua functions, the tween while it lives and the
// widget of an alpha tween. The tween's callbacks hold it.
struct CallbackRecord {
  // Copies of the call's arguments, because the references passed in need not outlive the call
  // while the tween runs on. An invalid function is kept as well, but Hook sets no callback for
  // it.
  luabind::LuaFunction onStart;
  luabind::LuaFunction onComplete;
  // Filled by Hook and reset in the kill callback. The callbacks hold the record in turn, so that
  // reset is what ends the mutual reference.
  tween::Tween tween;
  // Set only by DoAlpha, before it builds the getter and setter that read it; the other tweens
  // leave it empty.
  engine::Ref<widgets::UIWidget> widget;
};

// Builds the exception but leaves the throw to the caller. Handle 7 in DoMove gives
// "DoTweenToLua::DoMove error!obj is null!obj handle=7".
std::runtime_error Failure(const char* operation, const std::string& problem, int32_t handle) {
  return std::runtime_error(std::string("DoTweenToLua::") + operation + " error!" + problem +
                            "!obj handle=" + std::to_string(handle));
}

// The transform of the handle, after the pool's report of an empty slot; a missing one fails the call.
Transform& RequireTransform(int32_t handle, const char* operation) {
  Transform* transform = LuaObjectPool::singleton().GetTransform(handle);
  if (!transform) throw Failure(operation, "obj is null", handle);
  return *transform;
}

// Each call gets its own record, so two tweens started with the same Lua functions do not share a
// tween field.
std::shared_ptr<CallbackRecord> NewRecord(const luabind::LuaFunction& onStart,
                                          const luabind::LuaFunction& onComplete) {
  auto record = std::make_shared<CallbackRecord>();
  record->onStart = onStart;
  record->onComplete = onComplete;
  return record;
}

// Hooks the record's Lua functions to the tween; the kill callback lets go of the tween.
void Hook(tween::Tween tween, const std::shared_ptr<CallbackRecord>& record) {
  // Stored before a callback is attached, so the record is complete whenever one of them runs.
  record->tween = tween;
  // The lambdas capture the shared pointer by value, which keeps the record and its Lua functions
  // alive as long as a callback exists.
  if (record->onStart.valid()) tween.OnStart([record] { record->onStart.Call(); });
  if (record->onComplete.valid()) tween.OnComplete([record] { record->onComplete.Call(); });
  // Set even without Lua functions, because the record holds the tween in either case.
  tween.OnKill([record] { record->tween = {}; });
}

// The shared steps of the eased vector tweens: resolve, write the start value, tween, ease, hook.
template <class Write, class Make>
void EasedVectorTween(const char* operation, int32_t handle, engine::Vector3 from, engine::Vector3 to,
                      float time, const luabind::LuaFunction& onStart, const luabind::LuaFunction& onComplete,
                      int32_t ease, float overshoot, Write write, Make make) {
  // If the lookup below throws, the shared pointer frees the record, and neither a start value nor
  // a tween is left behind.
  std::shared_ptr<CallbackRecord> record = NewRecord(onStart, onComplete);
  Transform& transform = RequireTransform(handle, operation);
  (transform.*write)(from);
  // The tween is given only the end value and the duration, so its start has to come from the
  // transform; that is why from is written first. With from (0, 0, 0) and to (10, 0, 0), the
  // object jumps to the origin within this call and then moves to x = 10.
  tween::Tween tween = make(transform, to, time);
  tween.SetEase(DoTweenToLua::GetEaseType(ease), overshoot);
  Hook(tween, record);
}

}  // namespace

void DoTweenToLua::DoMove(int32_t handle, Vector3 from, Vector3 to, float time, const LuaFunction& onStart,
                          const LuaFunction& onComplete, int32_t ease, float overshoot) {
  // The setter and the tween function must address the same value, here the world position; change
  // them only as a pair.
  EasedVectorTween("DoMove", handle, from, to, time, onStart, onComplete, ease, overshoot,
                   &Transform::set_position, &tween::Move);
}

void DoTweenToLua::DoLocalMove(int32_t handle, Vector3 from, Vector3 to, float time,
                               const LuaFunction& onStart, const LuaFunction& onComplete, int32_t ease,
                               float overshoot) {
  EasedVectorTween("DoLocalMove", handle, from, to, time, onStart, onComplete, ease, overshoot,
                   &Transform::set_localPosition, &tween::LocalMove);
}

void DoTweenToLua::DoScale(int32_t handle, Vector3 from, Vector3 to, float time, const LuaFunction& onStart,
                           const LuaFunction& onComplete, int32_t ease, float overshoot) {
  EasedVectorTween("DoScale", handle, from, to, time, onStart, onComplete, ease, overshoot,
                   &Transform::set_localScale, &tween::Scale);
}

void DoTweenToLua::DoRotate(int32_t handle, Vector3 from, Vector3 to, float time, const LuaFunction& onStart,
                            const LuaFunction& onComplete, int32_t rotateMode, float /*overshoot*/) {
  // The steps match EasedVectorTween, but the start value has to become a quaternion and the last
  // integer selects a rotate mode, so no ease is set.
  std::shared_ptr<CallbackRecord> record = NewRecord(onStart, onComplete);
  Transform& transform = RequireTransform(handle, "DoRotate");
  transform.set_localRotation(engine::Quaternion::Euler(from));
  // The end value stays a vector of angles: a quaternion could not tell 370 degrees from 10.
  Hook(tween::LocalRotate(transform, to, time, GetRotateMode(rotateMode)), record);
}

void DoTweenToLua::DoAlpha(int32_t handle, float from, float to, float time, const LuaFunction& onStart,
                           const LuaFunction& onComplete, int32_t ease, float overshoot) {
  std::shared_ptr<CallbackRecord> record = NewRecord(onStart, onComplete);
  Transform& transform = RequireTransform(handle, "DoAlpha");
  widgets::UIWidget* widget = transform.gameObject()->GetComponent<widgets::UIWidget>();
  // Checked before the colour is touched, so a failed call changes nothing on the object.
  if (!widget) throw Failure("DoAlpha", "there is no widget on the obj", handle);
  record->widget = widget;
  // Only the alpha is replaced. With from 0.2, a widget of colour (1, 1, 1, 1) becomes (1, 1, 1,
  // 0.2).
  engine::Color color = widget->color();
  color.a = from;
  widget->set_color(color);
  // The widget is the target: the colour is read and written only while it exists.
  tween::Tween tween = tween::ToAlpha(
      widget, [record] { return record->widget->color(); },
      [record](const engine::Color& value) { record->widget->set_color(value); }, to, time);
  tween.SetEase(GetEaseType(ease), overshoot);
  Hook(tween, record);
}

void DoTweenToLua::DoLocalMovePath(int32_t handle, Vector3 p1, Vector3 p2, Vector3 p3, float time,
                                   const LuaFunction& onStart, const LuaFunction& onComplete,
                                   int32_t pathType, float /*overshoot*/) {
  std::shared_ptr<CallbackRecord> record = NewRecord(onStart, onComplete);
  Transform& transform = RequireTransform(handle, "DoLocalMovePath");
  // p1 is both the written start and the first waypoint, so the path begins where the object
  // already stands.
  transform.set_localPosition(p1);
  Hook(tween::LocalPath(transform, {p1, p2, p3}, time, GetPathType(pathType)), record);
}

void DoTweenToLua::DoKillAll() { tween::TweenManager::Instance().KillAll(); }

void DoTweenToLua::Clear() { tween::TweenManager::Instance().Clear(); }

tween::Ease DoTweenToLua::GetEaseType(int32_t number) {
  // The bound follows the enum, so a member added after Custom would be refused until this line
  // changes. -1 and kLast + 1 both give InOutBack.
  constexpr int32_t kLast = static_cast<int32_t>(tween::Ease::Custom);
  return number >= 0 && number <= kLast ? static_cast<tween::Ease>(number) : tween::Ease::InOutBack;
}

tween::RotateMode DoTweenToLua::GetRotateMode(int32_t number) {
  constexpr int32_t kLast = static_cast<int32_t>(tween::RotateMode::LocalAxisAdd);
  return number >= 0 && number <= kLast ? static_cast<tween::RotateMode>(number)
                                        : tween::RotateMode::FastBeyond360;
}

tween::PathType DoTweenToLua::GetPathType(int32_t number) {
  return number == 0 ? tween::PathType::Linear : tween::PathType::CatmullRom;
}

void DoTweenToLua::Register(luabind::ClassRegistry& registry) {
  using D = DoTweenToLua;
  // Scripts call the functions by these strings, so renaming one breaks the scripts that use it.
  registry.StaticClass("BrumelFramework.DoTweenToLua")
      .Function("DoMove", &D::DoMove)
      .Function("DoLocalMove", &D::DoLocalMove)
      .Function("DoScale", &D::DoScale)
      .Function("DoRotate", &D::DoRotate)
      .Function("DoAlpha", &D::DoAlpha)
      .Function("DoLocalMovePath", &D::DoLocalMovePath)
      .Function("DoKillAll", &D::DoKillAll)
      .Function("Clear", &D::Clear)
      .Function("GetEaseType", &D::GetEaseType)
      .Function("GetRotateMode", &D::GetRotateMode)
      .Function("GetPathType", &D::GetPathType);
}

namespace {

// The constant exists for its initialiser, which runs the registration once.
const bool registered = [] {
  DoTweenToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
