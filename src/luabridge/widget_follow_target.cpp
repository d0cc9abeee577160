/*
 * Projects a world point through the scene camera and writes the result as a UI element's local
 * position. Placement runs on enabling, on request and, with updateAdjust, after each frame's
 * updates. A separate scheduler coroutine judges visibility and switches the behaviour on or off,
 * which in turn stops or restarts the per-frame placement. Cameras are looked up again during
 * placement when they are missing.
 */
#include "luabridge/widget_follow_target.h"

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "foundation/scheduler.h"
#include "widgets/ui_camera.h"

namespace BrumelFramework {

namespace {

void DescribeWidgetFollowTarget(engine::TypeBuilder<WidgetFollowTarget>& type) {
  type.Field("target", &WidgetFollowTarget::target)
      .Field("sceneCamera", &WidgetFollowTarget::sceneCamera)
      .Field("uiCamera", &WidgetFollowTarget::uiCamera)
      .Field("offset", &WidgetFollowTarget::offset)
      .Field("updateAdjust", &WidgetFollowTarget::updateAdjust)
      .Field("cacheTransform", &WidgetFollowTarget::cacheTransform);
}

constexpr float kCheckSeconds = 1.0f;
// How far outside the view, as a share of it, a point still counts as on screen.
constexpr float kScreenMargin = 0.3f;

// The widget package's event camera: that of the event being handled or last hit, else the first
// enabled UI camera's.
engine::Camera* EventCamera() {
  widgets::UICamera* camera = widgets::UICamera::currentCamera();
  if (!camera && !widgets::UICamera::list().empty()) camera = widgets::UICamera::list().front();
  return camera ? camera->cachedCamera() : nullptr;
}

// The bounds are exclusive: with the margin of 0.3, a viewport x of 1.2 counts as on screen and
// 1.35 does not.
bool OnScreen(engine::Vector3 viewportPoint) {
  return viewportPoint.x > -kScreenMargin && viewportPoint.x < 1.0f + kScreenMargin &&
         viewportPoint.y > -kScreenMargin && viewportPoint.y < 1.0f + kScreenMargin;
}

}  // namespace

ENGINE_DEFINE_TYPE(WidgetFollowTarget, "BrumelFramework.WidgetFollowTarget", &DescribeWidgetFollowTarget)

void WidgetFollowTarget::Awake() {
  // Fills in just the references left unset, so saved ones win. A camera still missing here is
  // looked for again by WorldToUI.
  if (!cacheTransform) cacheTransform = transform();
  if (!sceneCamera) sceneCamera = engine::Camera::main();
  if (!uiCamera) uiCamera = EventCamera();
}

void WidgetFollowTarget::Start() {
  // The check runs on the scheduler so that it can go on while this behaviour is disabled and
  // enable it again. The flag is read once here: turning updateAdjust on later starts the
  // following but not the check.
  if (updateAdjust) screenJudgeCoroutine = Halcyra::Scheduler::RunCoroutine(ScreenJudge(engine::Ref(this)));
}

// Places the element at once, so it does not reappear at the stale position it had when it was
// disabled.
void WidgetFollowTarget::OnEnable() { SyncPosition(); }

void WidgetFollowTarget::LateUpdate() {
  if (updateAdjust) SyncPosition();
}

void WidgetFollowTarget::OnDestroy() {
  target = nullptr;
  Halcyra::Scheduler::StopRunCoroutine(screenJudgeCoroutine);
}

engine::Vector3 WidgetFollowTarget::TargetPoint(const engine::Transform& followed) const {
  // A zero offset maps to the target's own position, so the transform is skipped. Other offsets
  // turn and scale with the target.
  return offset == engine::Vector3::zero ? followed.position() : followed.TransformPoint(offset);
}

void WidgetFollowTarget::SyncPosition() {
  if (const engine::Transform* followed = target.get()) SyncPosition(TargetPoint(*followed));
}

void WidgetFollowTarget::SyncPosition(engine::Vector3 pos) {
  const engine::Vector3 placed = WorldToUI(pos);
  if (engine::Transform* element = cacheTransform.get()) element->set_localPosition(placed);
}

void WidgetFollowTarget::SetTarget(engine::Transform* followed) {
  target = followed;
  SyncPosition();
}

// Pixels are measured from the screen's centre and scaled by the UI camera's orthographic size. On
// a 1920 x 1080 screen with size 0.5, pixel (1440, 270) gives (480 * 0.5, -270 * 0.5) = (240,
// -135), with z at 0.
engine::Vector3 WidgetFollowTarget::WorldToUI(engine::Vector3 p) {
  if (!sceneCamera || !sceneCamera->gameObject()->activeInHierarchy()) {
    sceneCamera = engine::Camera::main();
    if (!sceneCamera) return kParked;
  }
  if (!uiCamera) {
    uiCamera = EventCamera();
    if (!uiCamera) return kParked;
  }
  const engine::Vector3 screen = sceneCamera->WorldToScreenPoint(p);
  const float scale = uiCamera->orthographicSize;
  return {(screen.x - static_cast<float>(engine::Screen::width()) * 0.5f) * scale,
          (screen.y - static_cast<float>(engine::Screen::height()) * 0.5f) * scale, 0.0f};
}

void WidgetFollowTarget::JudgeScreen() {
  const engine::Transform* followed = target.get();
  if (sceneCamera && followed) {
    const bool onScreen = OnScreen(sceneCamera->WorldToViewportPoint(TargetPoint(*followed)));
    // Set on a change alone; enabling leads to OnEnable, which places the element immediately.
    if (enabled() != onScreen) set_enabled(onScreen);
  }
  const engine::Transform* element = cacheTransform.get();
  // Retries a parked element, even while the behaviour is disabled, so it recovers once a camera
  // is available.
  if (element && element->localPosition() == kParked) SyncPosition();
}

// Static, with the reference held in the coroutine's own frame, so after a wait the loop can test
// whether the behaviour still exists before touching it.
engine::Coroutine WidgetFollowTarget::ScreenJudge(engine::Ref<WidgetFollowTarget> self) {
  co_yield engine::WaitForSeconds{kCheckSeconds};
  while (self) {
    self->JudgeScreen();
    co_yield engine::WaitForSeconds{kCheckSeconds};
  }
}

}  // namespace BrumelFramework
