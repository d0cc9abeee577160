/*
 * Converts points and directions between world space and the map picture, passing through the map
 * camera's local space. Awake caches the camera's transform and orthographic size, which the
 * conversions read later. Both position conversions take their scale from PixelsPerUnit, so one
 * undoes the other for points on the camera's plane.
 */
#include "world/minimap_camera.h"

namespace {

void DescribeMinimapCamera(engine::TypeBuilder<MinimapCamera>& type) {
  type.Field("sceneCamera", &MinimapCamera::sceneCamera).Field("mapTexture", &MinimapCamera::mapTexture);
}

}  // namespace

ENGINE_DEFINE_TYPE(MinimapCamera, "MinimapCamera", &DescribeMinimapCamera)

void MinimapCamera::Awake() {
  instance = this;
  if (auto* mapCamera = GetComponent<engine::Camera>()) {
    // Only the camera component is switched off; its transform still serves the conversions.
    mapCamera->set_enabled(false);
    mapCameraTran = transform();
    cameraOrthSize = mapCamera->orthographicSize;
  }
  if (!sceneCamera) sceneCamera = engine::Camera::main();
}

void MinimapCamera::OnDestroy() {
  // Another map camera may have taken the place since, and must keep it.
  if (instance.get() == this) instance.reset();
}

bool MinimapCamera::PixelsPerUnit(engine::Vector2& scale) const {
  if (!mapTexture || !mapCameraTran) return false;
  const float width = static_cast<float>(mapTexture->width());
  const float height = static_cast<float>(mapTexture->height());
  if (width == 0.0f || height == 0.0f || cameraOrthSize == 0.0f) return false;
  // A 512 × 256 picture with orthographic size 64 gives 512 / 128 = 4 and 256 / 128 = 2 pixels per
  // unit.
  scale = {width / (2.0f * cameraOrthSize), height / (2.0f * cameraOrthSize)};
  return true;
}

engine::Vector2 MinimapCamera::TransformWorldToUV(engine::Vector3 world) const {
  engine::Vector2 scale;
  if (!PixelsPerUnit(scale)) return engine::Vector2::zero;
  const engine::Vector3 local = mapCameraTran->InverseTransformPoint(world);
  return {local.x * scale.x, local.y * scale.y};
}

engine::Vector3 MinimapCamera::TransformUVToWorld(engine::Vector2 uv) const {
  engine::Vector2 scale;
  if (!PixelsPerUnit(scale)) return engine::Vector3::zero;
  // Dividing is possible here because PixelsPerUnit has refused a zero picture side.
  return mapCameraTran->TransformPoint({uv.x / scale.x, uv.y / scale.y, 0.0f});
}

engine::Vector2 MinimapCamera::TransformWorldDirToUV(engine::Vector3 direction) const {
  if (!mapCameraTran) return engine::Vector2::zero;
  const engine::Vector3 local = mapCameraTran->InverseTransformDirection(direction);
  return engine::Vector2(local.x, local.y).normalized();
}
