#pragma once

#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/math/plane.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/render_hooks.h"

namespace Dovrin {

// On a camera: for each of its renders, the culling manager hides the renderers whose custom bounds
// lie outside the camera's view (before the camera finds what it sees) and shows them again after
// the render. The planes live in one array reused every frame.
class CullingCamera : public engine::Behaviour, public engine::CameraRenderHooks {
  ENGINE_OBJECT(CullingCamera, engine::Behaviour)

 public:
  void OnPreCull() override;
  void OnPostRender() override;

  const std::array<engine::Plane, 6>& FrustumPlanes() const { return frustumPlanes; }

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Camera> camera;
  std::array<engine::Plane, 6> frustumPlanes;
};

}  // namespace Dovrin
