#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/render_texture.h"
#include "engine/core/behaviour.h"
#include "engine/core/math/color.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/ray.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector4.h"

namespace engine {

// What a camera's render writes into its target before the renderers; the numbers are the engine's.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// Extra textures a camera renders for its shaders, as bits of Camera::depthTextureMode.
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

// A camera's geometry, what it sees of the world and where that lands: the virtual screen or its
// target texture. Nothing is drawn: every enabled camera renders each frame into the frame log
// (render_pipeline.h). The camera looks along its transform's forward (+z); its view space looks
// down -z, as the projection matrices expect. Viewport points run 0..1 across its rect, screen
// points are pixels from the bottom-left corner of the screen; both carry as z the distance in
// front of the camera.
class Camera : public Behaviour {
  ENGINE_OBJECT(Camera, Behaviour)
  ~Camera() override;

  static constexpr const char* kMainCameraTag = "MainCamera";

  // Saved fields.
  float fieldOfView = 60.0f;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  std::int32_t cullingMask = -1;      // the layers it sees
  float depth = 0.0f;                 // cameras render in ascending depth
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // part of the screen or the target it covers, 0..1
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.192f, 0.302f, 0.475f, 0.0f};  // the clear colour

  // The first enabled camera whose game object has the tag "MainCamera"; nullptr when none.
  static Camera* main();
  // The enabled cameras, in the order they were enabled.
  static const std::vector<Camera*>& allCameras();
  // The camera rendering now (inside its render hooks); nullptr outside every render.
  static Camera* current();

  // Renders the camera now, also while it is disabled or inside another camera's render.
  void Render();

  // The texture it renders into; none renders to the screen.
  const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
  void set_targetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }
  // DepthTextureMode bits.
  int depthTextureMode() const { return depthTextureMode_; }
  void set_depthTextureMode(int flags) { depthTextureMode_ = flags; }

  // Of the target texture when there is one, else of the screen.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // Width over height of its part of the screen (1 when that has no height), or the value set until
  // ResetAspect.
  float aspect() const;
  void set_aspect(float aspect) { customAspect_ = aspect; }
  void ResetAspect() { customAspect_.reset(); }

  // The projection from the camera's settings, or the one set until ResetProjectionMatrix.
  Matrix4x4 projectionMatrix() const;
  void set_projectionMatrix(const Matrix4x4& projection) { customProjection_ = projection; }
  void ResetProjectionMatrix() { customProjection_.reset(); }
  // World to view space (right-handed, looking down -z; scale of the transform does not count), or
  // the matrix set until ResetWorldToCameraMatrix.
  Matrix4x4 worldToCameraMatrix() const;
  void set_worldToCameraMatrix(const Matrix4x4& worldToCamera) { customWorldToCamera_ = worldToCamera; }
  void ResetWorldToCameraMatrix() { customWorldToCamera_.reset(); }
  Matrix4x4 cameraToWorldMatrix() const;
  // The projection matrix with its near plane replaced by the clip plane, given in view space as
  // (normal, distance); points on the plane's negative side are clipped.
  Matrix4x4 CalculateObliqueMatrix(Vector4 clipPlane) const;

  Vector3 WorldToViewportPoint(Vector3 position) const;
  Vector3 ViewportToWorldPoint(Vector3 position) const;
  Vector3 WorldToScreenPoint(Vector3 position) const;
  Vector3 ScreenToWorldPoint(Vector3 position) const;
  Vector3 ScreenToViewportPoint(Vector3 position) const;
  Vector3 ViewportToScreenPoint(Vector3 position) const;
  // From the near plane through the point (z is ignored).
  Ray ViewportPointToRay(Vector3 position) const;
  Ray ScreenPointToRay(Vector3 position) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<RenderTexture> targetTexture_;
  int depthTextureMode_ = static_cast<int>(DepthTextureMode::None);
  std::optional<float> customAspect_;
  std::optional<Matrix4x4> customProjection_;
  std::optional<Matrix4x4> customWorldToCamera_;
};

}  // namespace engine
