/*
 * Keeps the list of enabled cameras and converts points between world, view, viewport and screen
 * space. World points pass through the view and projection matrices to the viewport, then through
 * pixelRect to the screen; the inverse functions and the rays retrace that path. Aspect and both
 * matrices are computed on request from the settings and the transform unless a custom value is
 * set. Rendering itself is handed to RenderPipeline.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/math/mathf.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/render/render_pipeline.h"

namespace engine {

namespace {

// Built on first use, so it is ready whichever static initialiser asks first. Holds plain
// pointers, which is why the destructor must also call Forget.
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

void Forget(Camera* camera) {
  std::vector<Camera*>& cameras = EnabledCameras();
  // Does nothing for a camera not in the list, so being disabled and then destroyed is harmless;
  // the others keep their order.
  cameras.erase(std::remove(cameras.begin(), cameras.end(), camera), cameras.end());
}

void DescribeCamera(TypeBuilder<Camera>& type) {
  type.Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("depth", &Camera::depth)
      .Field("rect", &Camera::rect)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace

ENGINE_DEFINE_TYPE(Camera, "engine.Camera", &DescribeCamera)

Camera::~Camera() { Forget(this); }

Camera* Camera::main() {
  for (Camera* camera : EnabledCameras()) {
    if (camera->CompareTag(kMainCameraTag)) return camera;
  }
  return nullptr;
}

// This is the live list, not a copy: enabling or disabling a camera while iterating over it
// invalidates the iterators.
const std::vector<Camera*>& Camera::allCameras() { return EnabledCameras(); }

Camera* Camera::current() { return RenderPipeline::current(); }

void Camera::Render() { RenderPipeline::Render(*this); }

void Camera::OnEnable() {
  RenderPipeline::EnsureInstalled();
  EnabledCameras().push_back(this);
}

void Camera::OnDisable() { Forget(this); }

Rect Camera::pixelRect() const {
  float width = static_cast<float>(targetTexture_ ? targetTexture_->width() : Screen::width());
  float height = static_cast<float>(targetTexture_ ? targetTexture_->height() : Screen::height());
  // Scales the 0..1 rect to pixels: x 0.5 and width 0.5 on a target 800 wide give x 400 and width
  // 400.
  return {rect.x * width, rect.y * height, rect.width * width, rect.height * height};
}

int Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }

int Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }

float Camera::aspect() const {
  if (customAspect_) return *customAspect_;
  Rect pixels = pixelRect();
  return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
  if (customProjection_) return *customProjection_;
  if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
  // orthographicSize is half the height, so size 5 at aspect 1.6 spans 8 to each side.
  float half_width = orthographicSize * aspect();
  return Matrix4x4::Ortho(-half_width, half_width, -orthographicSize, orthographicSize, nearClipPlane,
                          farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  if (customWorldToCamera_) return *customWorldToCamera_;
  // Uses a scale of one in place of the transform's, so a scaled object does not stretch the view.
  Matrix4x4 placement = Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one);
  // The flip comes after the inverse, in camera space: a point 3 units ahead goes from z 3 to z
  // -3, as the projection expects.
  return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * placement.inverse();
}

Matrix4x4 Camera::cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

// The clip-space corner opposite the plane is kept where it was, which bends the depth range onto
// the plane (the usual oblique near-plane construction).
Matrix4x4 Camera::CalculateObliqueMatrix(Vector4 clipPlane) const {
  Matrix4x4 projection = projectionMatrix();
  // The signs choose the far corner on the plane's positive side, and the inverse projection
  // brings it back to view space.
  Vector4 corner =
      projection.inverse() * Vector4(Mathf::Sign(clipPlane.x), Mathf::Sign(clipPlane.y), 1.0f, 1.0f);
  float dot = Vector4::Dot(clipPlane, corner);
  // Makes the scaled plane's product with the corner 2: a dot of 4 gives a factor of 0.5. A zero
  // dot would divide by zero, so the plane is then used unscaled.
  Vector4 scaled = dot != 0.0f ? clipPlane * (2.0f / dot) : clipPlane;
  // Clip z plus clip w now equals the scaled plane's value at a point: 0 on the plane, hence z =
  // -w, the near limit. At the corner it is 2 with w 1, so z stays 1, the far limit.
  projection.SetRow(2, scaled - projection.GetRow(3));
  return projection;
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
  Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(position);
  Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
  // A point in the camera's own plane has no projection; keep it finite.
  float w = clip.w != 0.0f ? clip.w : 1.0f;
  // Maps -1..1 to 0..1, so the view's centre lands at 0.5. The view z is negated because points in
  // front have a negative one.
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
  float ndc_x = position.x * 2.0f - 1.0f;
  float ndc_y = position.y * 2.0f - 1.0f;
  // Half the view's height at that depth: in perspective it grows with distance, so 60 degrees at
  // z 10 gives about 5.77; an orthographic view has the same height at every depth.
  float half_height =
      orthographic ? orthographicSize : position.z * std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  Vector3 view{ndc_x * half_height * aspect(), ndc_y * half_height, -position.z};
  return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
  return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
  Rect pixels = pixelRect();
  // A rect without width or height has no meaningful fraction, so the coordinate becomes 0 instead
  // of a division by zero.
  float x = pixels.width != 0.0f ? (position.x - pixels.x) / pixels.width : 0.0f;
  float y = pixels.height != 0.0f ? (position.y - pixels.y) / pixels.height : 0.0f;
  return {x, y, position.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
  Rect pixels = pixelRect();
  return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z};
}

Ray Camera::ViewportPointToRay(Vector3 position) const {
  Vector3 on_near_plane = ViewportToWorldPoint({position.x, position.y, nearClipPlane});
  // Perspective rays fan out from the camera's position through the point; orthographic rays all
  // run parallel to forward. Both start on the near plane, so what lies before it is not met.
  Vector3 direction = orthographic ? transform()->forward() : on_near_plane - transform()->position();
  return {on_near_plane, direction};
}

Ray Camera::ScreenPointToRay(Vector3 position) const {
  return ViewportPointToRay(ScreenToViewportPoint(position));
}

}  // namespace engine
