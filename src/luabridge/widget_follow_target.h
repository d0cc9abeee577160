#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace BrumelFramework {

// Keeps a UI element over a point of the 3D scene, such as a name plate over a character.
class WidgetFollowTarget : public engine::Behaviour {
  ENGINE_OBJECT(WidgetFollowTarget, engine::Behaviour)

 public:
  // Saved fields.
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Camera> sceneCamera;
  engine::Ref<engine::Camera> uiCamera;
  engine::Vector3 offset;     // in the target's local space
  bool updateAdjust = false;  // follow every frame and hide when off screen
};

}  // namespace BrumelFramework
