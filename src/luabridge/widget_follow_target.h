#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace BrumelFramework {

// Keeps a UI element over a point of the 3D scene, such as a name plate over a character: the target's
// position (or the offset in the target's space) seen by the scene camera becomes the element's local
// position, in the UI camera's units from the screen's centre.
//
// With updateAdjust it follows after every frame's updates while enabled, and a screen check on the
// framework scheduler, once a second from a second after it started, disables the behaviour while the
// point lies outside the scene camera's view by more than 30 % of the view, and enables it again when
// it comes back. Without a usable camera the element is parked at kParked.
class WidgetFollowTarget : public engine::Behaviour {
  ENGINE_OBJECT(WidgetFollowTarget, engine::Behaviour)

 public:
  static constexpr engine::Vector3 kParked{10000.0f, 10000.0f, 10000.0f};

  // Places the element over the target now; nothing without a target.
  void SyncPosition();
  // Places the element over the world point now.
  void SyncPosition(engine::Vector3 pos);
  void SetTarget(engine::Transform* followed);
  // The element moves at the next placement.
  engine::Vector3 Offset() const { return offset; }
  void SetOffset(engine::Vector3 value) { offset = value; }

  // The local position of the element over the world point, taking the main camera again when the
  // scene camera is gone or its object inactive, and the widget package's event camera when there is
  // no UI camera; kParked when either is missing.
  engine::Vector3 WorldToUI(engine::Vector3 p);

  // Saved fields.
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Camera> sceneCamera;
  engine::Ref<engine::Camera> uiCamera;
  engine::Vector3 offset;                         // in the target's local space
  bool updateAdjust = false;                      // follow every frame and hide when off screen
  engine::Ref<engine::Transform> cacheTransform;  // the element's transform; its own when not set

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // The world point over the target: its position, or the offset carried into world space.
  engine::Vector3 TargetPoint(const engine::Transform& followed) const;
  // Runs until the behaviour is gone; each step judges the screen once.
  static engine::Coroutine ScreenJudge(engine::Ref<WidgetFollowTarget> self);
  void JudgeScreen();

  engine::CoroutineHandle screenJudgeCoroutine;
};

}  // namespace BrumelFramework
