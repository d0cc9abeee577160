#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "luabind/lua_function.h"

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// Turns the primary pointer (mouse button 0 and the mouse position) into touch-down, touch-move and
// touch-up events for Lua, each with the scene point that the main camera's ray through the pointer hits
// (at most 100 units, colliders of the touch layers only). A press on the user interface (the widget
// package's hovered object, unless it is the UI root itself) opens no touch. A ray that hits nothing
// answers zero, so a hit exactly at the world origin counts as a miss; without a scene data holder or a
// main camera every ray misses. A release that misses keeps the touch open. It has no frame hook: the
// game manager calls Update once a frame. A Lua handler that fails is logged; the state change stands.
class SceneTouchDelegate {
 public:
  static constexpr int kMoveCheckFrames = 8;
  static constexpr float kMoveMinSqrDistance = 4.0f;
  static constexpr float kRayLength = 100.0f;

  // The one instance, made on first use.
  static const std::shared_ptr<SceneTouchDelegate>& Singleton();

  // Stores the Lua handlers class-wide, each replacing the last; nil silences that event.
  static void RegisterLuaEvent(luabind::LuaFunction touchUp, luabind::LuaFunction touchDown,
                               luabind::LuaFunction touchMove);
  // The handle of the touched object, found in or added to the handle pool; 0 when nothing is touched
  // or the object is gone.
  static int32_t GetTouchObjectToLua();

  // One frame of touch handling.
  void Update();

  int32_t TouchLayerMask() const { return touchLayerMask; }
  void SetTouchLayerMask(int32_t mask) { touchLayerMask = mask; }
  // The object the latest pointer ray hit; none after a miss.
  engine::GameObject* TouchedObject() const { return touchedObject.get(); }
  bool isTouch() const { return m_IsTouch; }
  const engine::Vector3& ShowTouchPos() const { return showTouchPos; }

  static void Register(luabind::ClassRegistry& registry);

 private:
  SceneTouchDelegate();

  // The touched scene point, zero when nothing is touched.
  engine::Vector3 getTouchScenePos();
  bool isTouchUI();
  void onTouchDown(const engine::Vector3& pos);
  void onTouchMove(const engine::Vector3& pos);
  void onTouchUp(const engine::Vector3& pos);
  static void CallHandler(const luabind::LuaFunction& handler, const engine::Vector3& pos);

  static inline luabind::LuaFunction m_LuaTouchUp;
  static inline luabind::LuaFunction m_LuaTouchDown;
  static inline luabind::LuaFunction m_LuaTouchMove;

  bool m_IsTouch = false;
  std::string m_RootName;
  engine::Vector3 showTouchPos;
  int32_t m_CurrentMoveFrame = 0;
  engine::Vector3 m_LastMoveEvePos;
  int32_t touchLayerMask = 0;
  engine::Ref<engine::GameObject> touchedObject;
};

}  // namespace Vesk
