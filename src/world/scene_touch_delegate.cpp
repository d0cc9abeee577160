#include "world/scene_touch_delegate.h"

#include <utility>

#include "engine/core/input.h"
#include "engine/core/math/plane.h"
#include "engine/render/camera.h"

namespace Vesk {

namespace {

const engine::Vector3 kNothing{0.0f, 0.0f, 0.0f};

}  // namespace

SceneTouchDelegate& SceneTouchDelegate::Singleton() {
  static SceneTouchDelegate instance;
  return instance;
}

void SceneTouchDelegate::SetTouchHandlers(TouchHandler touchUp, TouchHandler touchDown,
                                          TouchHandler touchMove) {
  m_TouchUp = std::move(touchUp);
  m_TouchDown = std::move(touchDown);
  m_TouchMove = std::move(touchMove);
}

void SceneTouchDelegate::Update() {
  if (!m_IsTouch) {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    m_CurrentMoveFrame = 0;
    engine::Vector3 pos = getTouchScenePos();
    if (!(pos == kNothing)) onTouchDown(pos);
    return;
  }
  if (engine::Input::GetMouseButtonUp(0)) {
    engine::Vector3 pos = getTouchScenePos();
    if (!(pos == kNothing)) onTouchUp(pos);
    return;
  }
  if (++m_CurrentMoveFrame < kMoveCheckFrames) return;
  m_CurrentMoveFrame = 0;
  engine::Vector3 pos = getTouchScenePos();
  if ((pos - m_LastMoveEvePos).sqrMagnitude() < kMoveMinSqrDistance) return;
  if (pos == kNothing) pos = getTouchScenePos();
  if (!(pos == kNothing)) onTouchMove(pos);
}

engine::Vector3 SceneTouchDelegate::getTouchScenePos() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return kNothing;
  engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
  float enter = 0.0f;
  engine::Plane ground(engine::Vector3{0.0f, 1.0f, 0.0f}, kNothing);
  if (!ground.Raycast(ray, enter) || enter > kRayLength) return kNothing;
  return ray.GetPoint(enter);
}

void SceneTouchDelegate::onTouchDown(const engine::Vector3& pos) {
  showTouchPos_ = pos;
  m_LastMoveEvePos = pos;
  m_IsTouch = true;
  if (m_TouchDown) m_TouchDown(pos);
}

void SceneTouchDelegate::onTouchMove(const engine::Vector3& pos) {
  showTouchPos_ = pos;
  m_LastMoveEvePos = pos;
  if (m_TouchMove) m_TouchMove(pos);
}

void SceneTouchDelegate::onTouchUp(const engine::Vector3& pos) {
  m_IsTouch = false;
  showTouchPos_ = pos;
  if (m_TouchUp) m_TouchUp(pos);
}

}  // namespace Vesk
