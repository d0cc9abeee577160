/*
 * Follows one pointer touch through a two-state machine: m_IsTouch decides whether Update looks
 * for a press or for a release and movement. Each step casts a ray through getTouchScenePos, which
 * also records the object hit, and a real hit goes on to onTouchDown, onTouchMove or onTouchUp.
 * Those update the state first and call the Lua handler last. The handlers are static, so they can
 * be registered before the instance exists.
 */
#include "world/scene_touch_delegate.h"

#include <exception>
#include <utility>

#include "engine/core/console.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "luabind/class_registry.h"
#include "luabridge/layers.h"
#include "luabridge/lua_object_pool.h"
#include "render/layer_mask_extension.h"
#include "ui/panel_manager.h"
#include "widgets/ui_camera.h"
#include "world/scene_data_holder.h"

namespace Vesk {

namespace {

constexpr engine::Vector3 kNothing = engine::Vector3::zero;

}  // namespace

// Only the starting mask; scripts can replace it through the TouchLayerMask property.
SceneTouchDelegate::SceneTouchDelegate()
    : touchLayerMask(Vitrel::LayerMaskExtension::GetMask({Layers::ColliderScene, Layers::ColliderRole})) {}

const std::shared_ptr<SceneTouchDelegate>& SceneTouchDelegate::Singleton() {
  // The constructor is private, so std::make_shared could not reach it and the object is created
  // with new.
  static const std::shared_ptr<SceneTouchDelegate> p_Singleton(new SceneTouchDelegate());
  return p_Singleton;
}

// All three parameters have the same type, so the compiler will not notice a swapped order: up,
// down, move.
void SceneTouchDelegate::RegisterLuaEvent(luabind::LuaFunction touchUp, luabind::LuaFunction touchDown,
                                          luabind::LuaFunction touchMove) {
  m_LuaTouchUp = std::move(touchUp);
  m_LuaTouchDown = std::move(touchDown);
  m_LuaTouchMove = std::move(touchMove);
}

int32_t SceneTouchDelegate::GetTouchObjectToLua() {
  engine::GameObject* touched = Singleton()->TouchedObject();
  return touched ? BrumelFramework::LuaObjectPool::singleton().FindOrAddGameObjectHandle(touched) : 0;
}

void SceneTouchDelegate::Update() {
  if (!m_IsTouch) {
    if (!engine::Input::GetMouseButtonDown(0) || isTouchUI()) return;
    m_CurrentMoveFrame = 0;
    const engine::Vector3 pos = getTouchScenePos();
    // A press that misses the scene leaves m_IsTouch false, and the next attempt waits for another
    // press.
    if (!(pos == kNothing)) onTouchDown(pos);
    return;
  }
  if (engine::Input::GetMouseButtonUp(0)) {
    const engine::Vector3 pos = getTouchScenePos();
    if (!(pos == kNothing)) onTouchUp(pos);
    return;
  }
  // With the counter at zero from the press, seven frames pass without a ray and the eighth casts
  // one.
  if (++m_CurrentMoveFrame < kMoveCheckFrames) return;
  m_CurrentMoveFrame = 0;
  engine::Vector3 pos = getTouchScenePos();
  // Compares squares, so 4 means 2 units: from (10, 0, 10), a hit at (11, 0, 11) is 2 and sends
  // nothing, while (12, 0, 10) is 4 and passes. The last position changes only when an event is
  // sent, so a slow drag adds up until it is far enough.
  if ((pos - m_LastMoveEvePos).sqrMagnitude() < kMoveMinSqrDistance) return;
  if (pos == kNothing) pos = getTouchScenePos();
  if (!(pos == kNothing)) onTouchMove(pos);
}

engine::Vector3 SceneTouchDelegate::getTouchScenePos() {
  // Cleared before any early return, so a miss cannot leave the previous object in place.
  touchedObject.reset();
  engine::Camera* camera = engine::Camera::main();
  if (!SceneDataHolder::singleton() || !camera) return kNothing;
  const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray, hit, kRayLength, touchLayerMask)) return kNothing;
  // Set before the event goes out, so a handler that asks for the touched object gets the one from
  // this same ray.
  touchedObject = hit.collider->gameObject();
  return hit.point;
}

bool SceneTouchDelegate::isTouchUI() {
  engine::GameObject* hovered = widgets::UICamera::hoveredObject();
  if (!hovered) return false;
  if (m_RootName.empty()) {
    PanelManager* panels = PanelManager::Singleton();
    engine::Transform* root = panels ? panels->Root() : nullptr;
    // Until the panel root is known, whatever is hovered counts as user interface.
    if (!root) return true;
    m_RootName = root->gameObject()->name();
  }
  // The root is recognised by name, cached at the first lookup that finds it; renaming the root
  // later would not be noticed.
  return hovered->name() != m_RootName;
}

void SceneTouchDelegate::onTouchDown(const engine::Vector3& pos) {
  showTouchPos = pos;
  m_LastMoveEvePos = pos;
  m_IsTouch = true;
  CallHandler(m_LuaTouchDown, pos);
}

void SceneTouchDelegate::onTouchMove(const engine::Vector3& pos) {
  showTouchPos = pos;
  m_LastMoveEvePos = pos;
  CallHandler(m_LuaTouchMove, pos);
}

void SceneTouchDelegate::onTouchUp(const engine::Vector3& pos) {
  m_IsTouch = false;
  showTouchPos = pos;
  CallHandler(m_LuaTouchUp, pos);
}

void SceneTouchDelegate::CallHandler(const luabind::LuaFunction& handler, const engine::Vector3& pos) {
  // A std::exception from a script ends here and does not break off the caller's Update; an
  // exception of another type would pass through.
  try {
    handler.Call(pos);
  } catch (const std::exception& error) {
    engine::Debug::LogException(error);
  }
}

void SceneTouchDelegate::Register(luabind::ClassRegistry& registry) {
  using Touch = SceneTouchDelegate;
  // Update is bound too, and each call from a script counts as a further frame towards the
  // movement check.
  registry.Class<Touch>("Vesk.SceneTouchDelegate")
      .Function("Singleton", [] { return Singleton(); })
      .Function("RegisterLuaEvent", &Touch::RegisterLuaEvent)
      .Function("GetTouchObjectToLua", &Touch::GetTouchObjectToLua)
      .Method("Update", &Touch::Update)
      .Property(
          "TouchLayerMask", [](Touch& touch) { return touch.TouchLayerMask(); },
          [](Touch& touch, int32_t mask) { touch.SetTouchLayerMask(mask); })
      .ReadOnly("TouchedObject", [](Touch& touch) { return touch.TouchedObject(); });
}

namespace {

const bool kRegistered = [] {
  SceneTouchDelegate::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Vesk
