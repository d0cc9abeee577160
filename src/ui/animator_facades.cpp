/*
 * Gives scripts static functions that act on components through integer handles. Each call
 * resolves its handle, runs one operation on the component found and keeps nothing afterwards.
 * Registration happens during static initialisation, so no other code has to call it.
 */
#include "ui/animator_facades.h"

#include "luabind/class_registry.h"

namespace Vesk {

namespace {

// A handle that resolves to no component skips the operation silently; the script gets no error.
// The operation runs before this returns, so callers can capture their arguments by reference.
template <class T, class F>
void WithCom(int32_t comHandle, F&& operation) {
  if (T* com = BrumelFramework::ComponentToLua<T>::GetCom(comHandle)) operation(*com);
}

}  // namespace

void SpriteAnimToolToLua::SetSpriteNameAndNum(int32_t comHandle, const std::string& name, int32_t count) {
  WithCom<SpriteAnimTool>(comHandle, [&](SpriteAnimTool& tool) { tool.SetSpriteNameAndNum(name, count); });
}

void CurverMoveToLua::SetPos(int32_t comHandle, int32_t targetHandle, const luabind::LuaFunction& function) {
  WithCom<CurverMove>(comHandle, [&](CurverMove& move) {
    // The target handle is resolved only once the component itself has been found.
    move.SetPos(BrumelFramework::LuaObjectPool::singleton().GetTransform(targetHandle), function);
  });
}

void CurverMoveToLua::SetTime(int32_t comHandle, float seconds) {
  WithCom<CurverMove>(comHandle, [seconds](CurverMove& move) { move.set_time(seconds); });
}

void CurverMoveToLua::SetRandX(int32_t comHandle, float minimum, float maximum) {
  // The bounds go on as given, minimum first, with no reordering here.
  WithCom<CurverMove>(comHandle, [=](CurverMove& move) { move.set_randX({minimum, maximum}); });
}

void CurverMoveToLua::SetRandY(int32_t comHandle, float minimum, float maximum) {
  WithCom<CurverMove>(comHandle, [=](CurverMove& move) { move.set_randY({minimum, maximum}); });
}

void RegisterAnimatorFacades(luabind::ClassRegistry& registry) {
  // Scripts look these names up as text, so renaming a method leaves them working as long as the
  // strings stay the same.
  registry.StaticClass("Vesk.SpriteAnimToolToLua")
      .Function("SetSpriteNameAndNum", &SpriteAnimToolToLua::SetSpriteNameAndNum);
  registry.StaticClass("Vesk.CurverMoveToLua")
      .Function("SetPos", &CurverMoveToLua::SetPos)
      .Function("SetTime", &CurverMoveToLua::SetTime)
      .Function("SetRandX", &CurverMoveToLua::SetRandX)
      .Function("SetRandY", &CurverMoveToLua::SetRandY);
}

namespace {

// Exists for its initialiser. The order of initialisation across source files is not fixed, so the
// registry is reached through Instance().
const bool kRegistered = [] {
  RegisterAnimatorFacades(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Vesk
