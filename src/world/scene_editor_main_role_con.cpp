/*
 * Walks a navigation agent with an on-screen stick and drags a camera along behind it. The
 * listener's press and drag events only move the knob; Walk then reads the knob's offset from its
 * rest position each frame, so the knob itself carries the input from events to movement. Awake
 * settles which agent is the role before Start measures the camera offset from it and finds its
 * animator. A mouse press is handled apart from the stick, by casting a ray at the navigation
 * mesh.
 */
#include "world/scene_editor_main_role_con.h"

#include "engine/core/application.h"
#include "engine/core/console.h"
#include "engine/core/input.h"
#include "engine/core/math/plane.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/camera.h"
#include "engine/scene/find_game_object.h"
#include "widgets/ui_camera.h"

namespace {

void DescribeWalker(engine::TypeBuilder<SceneEditorMainRoleCon>& type) {
  type.Field("height", &SceneEditorMainRoleCon::height)
      .Field("speed", &SceneEditorMainRoleCon::speed)
      .Field("m_Camera", &SceneEditorMainRoleCon::m_Camera)
      .Field("m_Listener", &SceneEditorMainRoleCon::m_Listener)
      .Field("m_StickShow", &SceneEditorMainRoleCon::m_StickShow)
      .Field("m_Root", &SceneEditorMainRoleCon::m_Root)
      .Field("m_MainRole", &SceneEditorMainRoleCon::m_MainRole);
}

}  // namespace

ENGINE_DEFINE_TYPE(SceneEditorMainRoleCon, "SceneEditorMainRoleCon", &DescribeWalker)

void SceneEditorMainRoleCon::Awake() {
  engine::NavMeshAgent* role = m_MainRole.get();
  // A saved role is kept only while active and enabled; otherwise the first agent found takes its
  // place, or null when the scene has none.
  if (role && role->isActiveAndEnabled()) return;
  const std::vector<engine::NavMeshAgent*> agents = engine::FindObjectsOfType<engine::NavMeshAgent>();
  m_MainRole = agents.empty() ? nullptr : agents.front();
  if (!m_MainRole) engine::Debug::LogError("ERROR!Can't find MainRole", this);
}

void SceneEditorMainRoleCon::Start() {
  engine::Application::set_targetFrameRate(30);
  if (UIEventListener* listener = m_Listener.get()) {
    listener->onDrag.Add(this, &SceneEditorMainRoleCon::OnDrag);
    listener->onPress.Add(this, &SceneEditorMainRoleCon::OnPress);
  }
  // The rest position must be read before any drag moves the knob: the stick's radius and the
  // walking offset are both measured from it.
  if (engine::Transform* knob = m_StickShow.get()) m_InitPos = knob->localPosition();
  engine::NavMeshAgent* role = m_MainRole.get();
  if (!role) return;
  // Taken once from the authored placement; Walk adds this offset to the role's position every
  // frame.
  if (engine::Transform* camera = m_Camera.get())
    m_CamOffset = camera->position() - role->transform()->position();
  role->Warp(role->transform()->position());
  m_mainRoleAnim = role->GetComponentInChildren<engine::Animator>(true);
}

void SceneEditorMainRoleCon::OnDestroy() {
  if (UIEventListener* listener = m_Listener.get()) {
    listener->onDrag.Remove(this, &SceneEditorMainRoleCon::OnDrag);
    listener->onPress.Remove(this, &SceneEditorMainRoleCon::OnPress);
  }
}

void SceneEditorMainRoleCon::OnPress(engine::GameObject*, bool pressed) {
  if (pressed) return MoveKnobToTouch();
  if (engine::Transform* knob = m_StickShow.get()) knob->set_localPosition(m_InitPos);
}

void SceneEditorMainRoleCon::OnDrag(engine::GameObject*, engine::Vector2) { MoveKnobToTouch(); }

void SceneEditorMainRoleCon::MoveKnobToTouch() {
  engine::Transform* knob = m_StickShow.get();
  engine::Transform* root = m_Root.get();
  const widgets::UICamera::Touch* touch = widgets::UICamera::currentTouch();
  if (!knob || !root || !touch) return;
  // Pixels are counted from the screen centre and scaled by the root: on a 1000 pixel wide screen
  // a touch at x 700 gives 200 times the scale. Only the x scale is read, so the root is taken to
  // be scaled uniformly.
  const float scale = root->localScale().x;
  knob->set_position(engine::Vector3(touch->position.x - engine::Screen::width() / 2.0f,
                                     touch->position.y - engine::Screen::height() / 2.0f, 0.0f) *
                     scale);
  // Read back in local units after the world position is set, because the radius is local. An
  // offset of (300, 0, 0) is cut to (100, 0, 0), keeping its direction.
  const engine::Vector3 offset = knob->localPosition() - m_InitPos;
  if (offset.magnitude() > kStickRadius)
    knob->set_localPosition(m_InitPos + offset.normalized() * kStickRadius);
}

void SceneEditorMainRoleCon::Update() {
  ++framecount;
  // Walking comes first, so the press ray starts from the camera position already updated for this
  // frame.
  Walk();
  if (engine::Input::GetMouseButtonDown(0)) MarkPressedPoint();
}

void SceneEditorMainRoleCon::Walk() {
  engine::NavMeshAgent* role = m_MainRole.get();
  engine::Transform* knob = m_StickShow.get();
  engine::Transform* camera = m_Camera.get();
  if (!role) return;
  const engine::Vector3 offset = knob ? knob->localPosition() - m_InitPos : engine::Vector3::zero;
  // Without a knob the offset is zero, which counts as standing still. An offset of exactly 10
  // walks.
  isMove = offset.magnitude() >= kMoveThreshold;
  if (isMove) {
    const float yaw = camera ? camera->eulerAngles().y : 0.0f;
    // The knob's y becomes forward z, turned by the camera's yaw alone so that its pitch cannot
    // tilt the walk. With yaw 0, an offset of (30, 40) gives (0.6, 0, 0.8); normalising makes the
    // speed the same however far the knob is pushed.
    const engine::Vector3 direction =
        (engine::Quaternion::Euler(0.0f, yaw, 0.0f) * engine::Vector3(offset.x, 0.0f, offset.y)).normalized();
    role->Move(direction * (speed * engine::Time::deltaTime()));
    role->transform()->set_rotation(engine::Quaternion::LookRotation(direction));
  }
  if (engine::Animator* animator = m_mainRoleAnim.get()) animator->SetInteger("state", isMove ? 1 : 0);
  if (camera) camera->set_position(role->transform()->position() + m_CamOffset);
}

void SceneEditorMainRoleCon::MarkPressedPoint() {
  engine::Camera* main = engine::Camera::main();
  if (!main) return;
  ray = main->ScreenPointToRay(engine::Input::mousePosition());
  touchPos = engine::Vector3::zero;
  const engine::Vector3 cameraPosition = main->transform()->position();
  // The ground is first guessed as a level plane `height` below the camera: with the camera at y
  // 50 and height 40 it lies at y 10. The mesh is then sampled within 10 units of where the ray
  // meets it.
  const engine::Plane ground(engine::Vector3::up, cameraPosition - engine::Vector3::up * height);
  float enter = 0.0f;
  engine::NavMeshHit hit;
  if (ground.Raycast(ray, enter) && engine::NavMesh::SamplePosition(ray.GetPoint(enter), hit, 10.0f) &&
      ray.direction.y != 0.0f) {
    // Only the height is taken from the mesh sample; the point itself stays on the pointer's ray.
    // From origin y 50 with direction y -0.5 and a sample at y 12, the distance is (12 - 50) /
    // -0.5 = 76. The check on direction.y above keeps this division from dividing by zero.
    touchPos = ray.GetPoint((hit.position.y - ray.origin.y) / ray.direction.y);
  }
  engine::Debug::DrawLine(ray.origin, touchPos);
}
