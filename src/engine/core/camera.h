#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/ray.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector3.h"

namespace engine {

// A camera's geometry: what it sees of the world and where that lands on the virtual screen. Nothing
// is drawn. The camera looks along its transform's forward (+z); its view space looks down -z, as
// the projection matrices expect. Viewport points run 0..1 across its rect, screen points are pixels
// from the bottom-left corner of the screen; both carry as z the distance in front of the camera.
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
  std::int32_t cullingMask = -1;  // the layers it sees
  float depth = 0.0f;
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // part of the screen it covers, 0..1

  // The first enabled camera whose game object has the tag "MainCamera"; nullptr when none.
  static Camera* main();
  // The enabled cameras, in the order they were enabled.
  static const std::vector<Camera*>& allCameras();

  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // Width over height of its part of the screen; 1 when that has no height.
  float aspect() const;

  Matrix4x4 projectionMatrix() const;
  // World to view space (right-handed, looking down -z); scale of the transform does not count.
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;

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
};

}  // namespace engine
