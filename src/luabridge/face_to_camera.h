#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace BrumelFramework {

// A billboard: each frame, after the updates, one of its object's axes points against the main
// camera's view, so the object faces the camera.
class FaceToCamera : public engine::Behaviour {
  ENGINE_OBJECT(FaceToCamera, engine::Behaviour)

 public:
  // The axis turned against the camera's forward: right (X), up (Y) or forward (Z).
  enum class Axis { X = 0, Y = 1, Z = 2 };

  // Saved field; any other value turns nothing.
  Axis axis = Axis::Z;

  // The cached camera transform; when it is gone, the main camera's is taken and cached again.
  engine::Transform* cameraTran();

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Transform> m_Tran;
  engine::Ref<engine::Transform> m_CamTran;
};

}  // namespace BrumelFramework
