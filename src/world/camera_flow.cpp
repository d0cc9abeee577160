/*
 * Eases the object towards a point offset from the character in y and z, frame by frame. The
 * offset follows the world axes and does not turn with the character.
 */
#include "world/camera_flow.h"

#include "engine/core/time.h"

namespace {

void DescribeCameraFlow(engine::TypeBuilder<CameraFlow>& type) {
  type.Field("character", &CameraFlow::character)
      .Field("smoothTime", &CameraFlow::smoothTime)
      .Field("cameraposition_y", &CameraFlow::cameraposition_y)
      .Field("cameraposition_z", &CameraFlow::cameraposition_z);
}

}  // namespace

ENGINE_DEFINE_TYPE(CameraFlow, "CameraFlow", &DescribeCameraFlow)

void CameraFlow::Update() {
  if (!character) return;
  const engine::Vector3 goal =
      character->position() + engine::Vector3(0.0f, cameraposition_y, cameraposition_z);
  // SmoothDamp carries its speed between frames in cameraVelocity, so resetting that field would
  // break the easing. A character at (3,0,10) with offsets 5 and -8 gives the goal (3,5,2).
  transform()->set_position(engine::Vector3::SmoothDamp(transform()->position(), goal, cameraVelocity,
                                                        smoothTime, engine::Time::deltaTime()));
}
