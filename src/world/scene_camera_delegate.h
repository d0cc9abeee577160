#pragma once

#include <memory>
#include <string>

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "foundation/mono_singleton.h"
#include "render/camera_gray.h"
#include "world/camera_control.h"
#include "world/camera_shake.h"

namespace Vesk {

// The scene camera's one driver: it holds at most one controller (follow a role, or move the rig to a
// pose), run after every frame's updates, owns the camera's shake and switches its grey effect.
class SceneCameraDelegate : public MonoSingleton<SceneCameraDelegate> {
  ENGINE_OBJECT(SceneCameraDelegate, Vesk::MonoSingleton<SceneCameraDelegate>)

 public:
  // Follows the target from where it is now, moving the main camera's parent (or the camera itself
  // when it has none). Without a main camera there is nothing to move and no controller.
  void followRole(engine::Transform* target, engine::Vector3 offset, engine::Vector3 rotation, bool initLerp);
  // Moves the rig to the pose.
  void toTarget(engine::Vector3 position, engine::Quaternion rotation, ToTargetCamera::MoveEnd onMoveEnd,
                ToTargetCamera::MoveType moveType, float time);
  // Drops the controller, which hears its destroy.
  void stop();
  // Runs the controller's frame; the delegate does so after every frame's updates.
  void update();

  // Starts a shake of the camera; nothing without one.
  void Shake(float time, float intensity);
  // The grey effect's intensity, clamped to 0-1, and its switch; both need the effect.
  void MakeGray(float value);
  void SetGrayEnable(bool enabled);
  CameraGray* gray() const { return m_gray.get(); }
  // The camera's culling mask; nothing without a camera.
  void setMask(int32_t mask);

  // The camera's transform (the main camera when none was set); none, after an error line, without one.
  engine::Transform* getMainCamera();
  // The follow offset while the controller follows a role, else zero.
  engine::Vector3 getFollowCameraOffset() const;
  // The rig's local rotation as Euler angles; zero without a rig.
  engine::Vector3 cameraAngle() const;
  engine::Camera* camera() const { return m_Cam.get(); }
  engine::Transform* cameraTran() const { return m_CameraTran.get(); }
  // Camera configurations are not part of the game; this does nothing.
  void cameraMoveWithConfig(const std::string& configName) const;

  // Saved fields.
  engine::Ref<engine::Transform> m_Root;
  engine::Ref<engine::Camera> m_Cam;
  engine::Ref<engine::Transform> m_CameraTran;
  engine::Ref<CameraGray> m_gray;

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // Drops the controller, calling its destroy.
  void DropController();
  // Makes the controller the active one, dropping any other first.
  void Install(std::shared_ptr<CameraControlBase> controller);

  // Shared, so that a controller replaced from inside its own update lives to the end of it.
  std::shared_ptr<CameraControlBase> m_Controler;
  engine::Ref<CameraShake> m_Shake;
};

}  // namespace Vesk
