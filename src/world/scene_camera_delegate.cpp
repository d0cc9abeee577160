/*
 * Drives the scene camera through one replaceable controller. followRole and toTarget drop the
 * running controller, build a new one and install it; LateUpdate then runs it each frame through
 * update. Controllers may call back into the delegate while they run or end, so the code takes
 * care over who holds them and when the member is cleared. Shake, grey effect and culling mask
 * work beside the controller and do not depend on it.
 */
#include "world/scene_camera_delegate.h"

#include <utility>

#include "engine/core/console.h"
#include "engine/core/game_object.h"

namespace Vesk {

namespace {

void DescribeSceneCameraDelegate(engine::TypeBuilder<SceneCameraDelegate>& type) {
  type.Field("m_Root", &SceneCameraDelegate::m_Root)
      .Field("m_Cam", &SceneCameraDelegate::m_Cam)
      .Field("m_CameraTran", &SceneCameraDelegate::m_CameraTran)
      .Field("m_gray", &SceneCameraDelegate::m_gray);
}

}  // namespace

ENGINE_DEFINE_TYPE(SceneCameraDelegate, "Vesk.SceneCameraDelegate", &DescribeSceneCameraDelegate)

void SceneCameraDelegate::followRole(engine::Transform* target, engine::Vector3 offset,
                                     engine::Vector3 rotation, bool initLerp) {
  // The drop comes before the checks, so a call without a target or camera still ends the running
  // controller.
  DropController();
  engine::Transform* cameraTransform = getMainCamera();
  if (!cameraTransform || !target) return;
  engine::Transform* moved = cameraTransform->parent() ? cameraTransform->parent() : cameraTransform;
  Install(std::make_shared<FollowRoleCamera>(moved, target, target->position(), offset, rotation, initLerp));
}

void SceneCameraDelegate::toTarget(engine::Vector3 position, engine::Quaternion rotation,
                                   ToTargetCamera::MoveEnd onMoveEnd, ToTargetCamera::MoveType moveType,
                                   float time) {
  DropController();
  // Without a rig the old controller is gone and none replaces it; onMoveEnd is then not passed
  // on.
  if (!m_Root) return;
  Install(std::make_shared<ToTargetCamera>(m_Root.get(), position, rotation, std::move(onMoveEnd), moveType,
                                           time));
}

void SceneCameraDelegate::stop() { DropController(); }

void SceneCameraDelegate::update() {
  // The local copy holds a second reference. Without it, an update that leads to stop or to a new
  // controller could free the object whose method is still running.
  std::shared_ptr<CameraControlBase> running = m_Controler;
  if (running) running->update();
}

void SceneCameraDelegate::Shake(float time, float intensity) {
  if (m_Shake) m_Shake->Shake(time, intensity);
}

void SceneCameraDelegate::MakeGray(float value) { m_gray->SetIntensity(value); }

void SceneCameraDelegate::SetGrayEnable(bool enabled) { m_gray->set_enabled(enabled); }

void SceneCameraDelegate::setMask(int32_t mask) {
  if (m_Cam) m_Cam->cullingMask = mask;
}

engine::Transform* SceneCameraDelegate::getMainCamera() {
  // The camera found is kept in m_Cam, so setMask and camera() use it from then on.
  if (!m_Cam) m_Cam = engine::Camera::main();
  if (!m_Cam) {
    engine::Debug::LogError("SceneCameraDelegate error!!can't get main camera!!!", this);
    return nullptr;
  }
  return m_Cam->transform();
}

engine::Vector3 SceneCameraDelegate::getFollowCameraOffset() const {
  // The cast gives null both without a controller and for one of another kind, so one test covers
  // both.
  const auto* following = dynamic_cast<const FollowRoleCamera*>(m_Controler.get());
  return following ? following->offset() : engine::Vector3::zero;
}

engine::Vector3 SceneCameraDelegate::cameraAngle() const {
  return m_Root ? m_Root->localEulerAngles() : engine::Vector3::zero;
}

void SceneCameraDelegate::cameraMoveWithConfig(const std::string&) const {}

void SceneCameraDelegate::Start() {
  if (!m_Cam) m_Cam = engine::Camera::main();
  // Until this has run, Shake has nothing to act on and does nothing.
  if (m_Cam && !m_Shake) m_Shake = CameraShake::Get(m_Cam->gameObject());
}

void SceneCameraDelegate::LateUpdate() { update(); }

void SceneCameraDelegate::OnDestroy() {
  // Unlike stop, this lets the controller go without calling its destroy.
  m_Controler.reset();
  m_Shake.reset();
  m_Root.reset();
  m_Cam.reset();
  m_CameraTran.reset();
  m_gray.reset();
  MonoSingleton<SceneCameraDelegate>::OnDestroy();
}

void SceneCameraDelegate::DropController() {
  // The member is cleared before destroy is called, so a controller installed from an end callback
  // is not wiped out afterwards. The local keeps the dropped one alive until its destroy returns.
  std::shared_ptr<CameraControlBase> dropped = std::move(m_Controler);
  m_Controler.reset();
  if (dropped) dropped->destroy();
}

void SceneCameraDelegate::Install(std::shared_ptr<CameraControlBase> controller) {
  // An end callback of the dropped controller may have installed one meanwhile.
  DropController();
  m_Controler = std::move(controller);
}

}  // namespace Vesk
