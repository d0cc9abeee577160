#pragma once

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/math/ray.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_agent.h"
#include "widgets/ui_event_listener.h"

// The scene editor's preview walker: an on-screen stick walks the role's navigation agent round the
// scene, the camera keeping its offset, and a pointer press marks the navigation mesh point below it
// with a debug line. Whatever of role, camera, stick listener, knob or UI root is missing, the steps
// that need it are skipped.
class SceneEditorMainRoleCon : public engine::Behaviour {
  ENGINE_OBJECT(SceneEditorMainRoleCon, engine::Behaviour)

 public:
  // A knob offset below this does not walk.
  static constexpr float kMoveThreshold = 10.0f;
  // How far the knob goes from its rest position, in the stick's local units.
  static constexpr float kStickRadius = 100.0f;

  bool IsMoving() const { return isMove; }

  // Saved fields.
  float height = 40.0f;
  float speed = 10.0f;
  engine::Ref<engine::Transform> m_Camera;
  engine::Ref<UIEventListener> m_Listener;
  engine::Ref<engine::Transform> m_StickShow;
  engine::Ref<engine::Transform> m_Root;
  engine::Ref<engine::NavMeshAgent> m_MainRole;

  // The last press's ray and the navigation mesh point it met (zero when none).
  engine::Ray ray;
  engine::Vector3 touchPos;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnPress(engine::GameObject* sender, bool pressed);
  void OnDrag(engine::GameObject* sender, engine::Vector2 delta);
  // Puts the knob under the widget package's current touch, within the stick's radius.
  void MoveKnobToTouch();
  void Walk();
  void MarkPressedPoint();

  int framecount = 0;
  engine::Vector3 m_InitPos;
  engine::Vector3 m_CamOffset;
  engine::Ref<engine::Animator> m_mainRoleAnim;
  bool isMove = false;
};
