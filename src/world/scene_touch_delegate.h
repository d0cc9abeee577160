#pragma once

#include <functional>

#include "engine/core/math/vector3.h"

namespace Vesk {

// Turns the primary pointer into touch-down, touch-move and touch-up events at the touched scene
// position. It has no frame hook: the game manager calls Update once a frame. Until scene colliders
// can be hit, the touched position is where the main camera's ray through the pointer meets the
// ground plane (y = 0) within the ray length; without a main camera nothing is touched.
class SceneTouchDelegate {
 public:
  using TouchHandler = std::function<void(const engine::Vector3& position)>;

  static constexpr int kMoveCheckFrames = 8;
  static constexpr float kMoveMinSqrDistance = 4.0f;
  static constexpr float kRayLength = 100.0f;

  // The one dispatcher, made on first use.
  static SceneTouchDelegate& Singleton();

  // One frame of touch handling.
  void Update();

  // A null handler silences its event.
  void SetTouchHandlers(TouchHandler touchUp, TouchHandler touchDown, TouchHandler touchMove);

  bool isTouch() const { return m_IsTouch; }
  const engine::Vector3& showTouchPos() const { return showTouchPos_; }

 private:
  // The touched scene position, zero when nothing is touched.
  static engine::Vector3 getTouchScenePos();
  void onTouchDown(const engine::Vector3& pos);
  void onTouchMove(const engine::Vector3& pos);
  void onTouchUp(const engine::Vector3& pos);

  TouchHandler m_TouchUp;
  TouchHandler m_TouchDown;
  TouchHandler m_TouchMove;
  bool m_IsTouch = false;
  engine::Vector3 showTouchPos_;
  int m_CurrentMoveFrame = 0;
  engine::Vector3 m_LastMoveEvePos;
};

}  // namespace Vesk
