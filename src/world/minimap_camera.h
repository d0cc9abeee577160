#pragma once

#include <memory>

#include "engine/assets/texture2d.h"
#include "engine/core/behaviour.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

// The scene's orthographic map camera, which never renders during play, and the prepared picture of
// what it sees: converts between world positions and picture positions (pixels from the picture's
// centre, x along the camera's right, y along its up). The orthographic size S taken at wake scales
// both axes: S world units are half the picture's height and, stretched, half its width. Without a
// picture or a camera, and with S or a side of the picture 0, the answers are zero.
class MinimapCamera : public engine::Behaviour {
  ENGINE_OBJECT(MinimapCamera, engine::Behaviour)

 public:
  // The current map camera, or null.
  static MinimapCamera* Instance() { return instance.get(); }

  const std::shared_ptr<engine::Texture2D>& MapTexture() const { return mapTexture; }
  void SetMapTexture(std::shared_ptr<engine::Texture2D> texture) { mapTexture = std::move(texture); }

  engine::Vector2 TransformWorldToUV(engine::Vector3 world) const;
  // The world point of a picture position, on the camera's plane (local z = 0).
  engine::Vector3 TransformUVToWorld(engine::Vector2 uv) const;
  // A world direction as a unit direction on the picture; zero along the view axis.
  engine::Vector2 TransformWorldDirToUV(engine::Vector3 direction) const;

  // Saved fields.
  engine::Ref<engine::Camera> sceneCamera;  // the main camera when not set
  std::shared_ptr<engine::Texture2D> mapTexture;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Picture pixels per camera-local unit on each axis; false when there is no usable picture.
  bool PixelsPerUnit(engine::Vector2& scale) const;

  static inline engine::Ref<MinimapCamera> instance;

  engine::Ref<engine::Transform> mapCameraTran;  // set only when the object has a camera
  float cameraOrthSize = 0.0f;
};
