#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace Halcyra {

// Keeps a UI object over a world object: each frame the target's position, seen by the game camera
// (the main camera when unset), is carried onto the object's rectangle plane through the canvas's
// camera (none for an overlay canvas).
class UIFollowTarget : public engine::Behaviour {
  ENGINE_OBJECT(UIFollowTarget, engine::Behaviour)

 public:
  // Saved fields.
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Camera> gameCamera;
  engine::Ref<engine::Canvas> canvas;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::RectTransform> rect_;
};

}  // namespace Halcyra
