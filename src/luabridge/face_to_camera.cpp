/*
 * Keeps one chosen axis of the object pointing against the main camera's view direction. Start
 * caches the object's transform and the camera's, and LateUpdate uses both each frame, fetching
 * the camera again through cameraTran when the cached one is gone.
 */
#include "luabridge/face_to_camera.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace BrumelFramework {

namespace {

void DescribeFaceToCamera(engine::TypeBuilder<FaceToCamera>& type) {
  type.Field("axis", &FaceToCamera::axis);
}

engine::Transform* MainCameraTransform() {
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->transform() : nullptr;
}

// Turns the transform so that one of its axes points along the direction.
void PointAxis(engine::Transform& transform, FaceToCamera::Axis axis, engine::Vector3 direction) {
  switch (axis) {
    case FaceToCamera::Axis::X:
      transform.set_right(direction);
      return;
    case FaceToCamera::Axis::Y:
      transform.set_up(direction);
      return;
    case FaceToCamera::Axis::Z:
      transform.set_forward(direction);
      return;
  }
}

}  // namespace

ENGINE_DEFINE_TYPE(FaceToCamera, "BrumelFramework.FaceToCamera", &DescribeFaceToCamera)

engine::Transform* FaceToCamera::cameraTran() {
  if (!m_CamTran) m_CamTran = MainCameraTransform();
  return m_CamTran.get();
}

void FaceToCamera::Start() {
  m_Tran = transform();
  m_CamTran = MainCameraTransform();
}

void FaceToCamera::LateUpdate() {
  engine::Transform* camera = cameraTran();
  // Without a main camera the object keeps its rotation, and the lookup is tried again next frame.
  if (!camera || !m_Tran) return;
  // A camera looking along (0, 0, 1) gives the direction (0, 0, -1).
  PointAxis(*m_Tran, axis, -camera->forward());
}

}  // namespace BrumelFramework
