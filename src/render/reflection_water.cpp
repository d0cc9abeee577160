/*
 * Draws a mirrored view of the scene for a flat surface whenever a camera is about to draw that
 * surface. OnWillRenderObject decides whether to run and holds the guard shared by the surfaces;
 * RenderReflection then sets the matrices, renders and hands the texture to the material. The
 * texture and the cameras are made on first use, kept between frames and destroyed in OnDisable,
 * after which the next draw builds them again.
 */
#include "render/reflection_water.h"

#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/transform.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"

namespace {

void DescribeReflectionWater(engine::TypeBuilder<ReflectionWater>& type) {
  type.Field("clipPlaneOffset", &ReflectionWater::clipPlaneOffset)
      .Field("textureSize", &ReflectionWater::textureSize)
      .Field("reflectLayers", &ReflectionWater::reflectLayers);
}

// Holds the guard for the step and clears it however the step ends.
class InsideWaterScope {
 public:
  // The destructor writes false, not the earlier value, so the caller must test the flag before
  // making a scope; a nested scope would clear the guard of the outer one.
  explicit InsideWaterScope(bool& inside) : inside_(inside) { inside_ = true; }
  ~InsideWaterScope() { inside_ = false; }
  InsideWaterScope(const InsideWaterScope&) = delete;
  InsideWaterScope& operator=(const InsideWaterScope&) = delete;

 private:
  bool& inside_;
};

// Flips the winding for a mirrored render and puts it back however the render ends.
class InvertedWinding {
 public:
  // The old value is read before true is written, and that value comes back at the end, so a
  // render that already had inverted culling keeps it afterwards.
  InvertedWinding() : before_(engine::GL::invertCulling()) { engine::GL::set_invertCulling(true); }
  ~InvertedWinding() { engine::GL::set_invertCulling(before_); }
  InvertedWinding(const InvertedWinding&) = delete;
  InvertedWinding& operator=(const InvertedWinding&) = delete;

 private:
  bool before_;
};

}  // namespace

ENGINE_DEFINE_TYPE(ReflectionWater, "ReflectionWater", &DescribeReflectionWater)

void ReflectionWater::Awake() { reflectLayers = engine::LayerMask::GetMask({"Default"}); }

void ReflectionWater::OnWillRenderObject() {
  engine::Camera* viewing = engine::Camera::current();
  if (!viewing || s_InsideWater) return;
  InsideWaterScope scope(s_InsideWater);
  if (textureSize < 1) {
    // Logged once per component: the size is tested on every draw, and the flag keeps the console
    // from filling.
    if (!reportedTextureSize) {
      reportedTextureSize = true;
      engine::Debug::LogError("ReflectionWater: textureSize must be 1 or more, not " +
                                  std::to_string(textureSize) + "; no reflection is rendered",
                              this);
    }
    return;
  }
  RenderReflection(*viewing);
}

void ReflectionWater::RenderReflection(engine::Camera& viewing) {
  engine::RenderTexture& texture = ReflectionTexture();
  engine::Camera& reflection = ReflectionCameraOf(viewing);

  const engine::Vector3 pos = transform()->position();
  const engine::Vector3 normal = transform()->up();
  // With the surface at y = 2, up (0, 1, 0) and an offset of 0.07, the plane is (0, 1, 0, -2.07),
  // so the mirror lies at y = 2.07, the same height at which CameraSpacePlane puts the clip plane.
  const engine::Vector4 plane(normal, -engine::Vector3::Dot(normal, pos) - clipPlaneOffset);
  engine::Matrix4x4 mirror = engine::Matrix4x4::zero;
  CalculateReflectionMatrix(mirror, plane);
  // Right to left, a world point is first mirrored, then taken into the viewer's view space. This
  // must precede CameraSpacePlane, which reads the matrix back from the reflection camera.
  reflection.set_worldToCameraMatrix(viewing.worldToCameraMatrix() * mirror);

  // The oblique projection starts from the camera's own settings each time, never from last frame's.
  const engine::Vector4 clipPlane = CameraSpacePlane(reflection, pos, normal, 1.0f, clipPlaneOffset);
  reflection.ResetProjectionMatrix();
  reflection.set_projectionMatrix(reflection.CalculateObliqueMatrix(clipPlane));

  reflection.cullingMask = reflectLayers;
  reflection.set_targetTexture(m_ReflectionTexture);
  {
    // Mirroring reverses the winding of triangles; without the flip, culling would drop the faces
    // turned to the camera and keep their backs.
    InvertedWinding mirrored;
    reflection.Render();
  }
  if (auto* renderer = GetComponent<engine::Renderer>()) {
    if (std::shared_ptr<engine::Material> material = renderer->sharedMaterial())
      material->SetTexture(kReflectionTexture, engine::SharedOf(&texture));
  }
}

engine::RenderTexture& ReflectionWater::ReflectionTexture() {
  // A held pointer is not enough, since the texture behind it can be destroyed while the shared
  // pointer lives.
  if (!m_ReflectionTexture || m_ReflectionTexture->destroyed()) {
    m_ReflectionTexture = std::make_shared<engine::RenderTexture>(textureSize, textureSize, 16);
    m_ReflectionTexture->set_name("__WaterReflection" + std::to_string(GetInstanceID()));
    m_ReflectionTexture->set_isPowerOfTwo(true);
    m_ReflectionTexture->set_hideFlags(engine::HideFlags::DontSave);
  }
  return *m_ReflectionTexture;
}

engine::Camera& ReflectionWater::ReflectionCameraOf(engine::Camera& viewing) {
  // Dropping comes first so that an entry found below has both cameras alive and can be
  // dereferenced without a test.
  DropLostCameras();
  auto found = m_ReflectionCameras.find(viewing.GetInstanceID());
  if (found != m_ReflectionCameras.end()) return *found->second.reflection;

  engine::GameObject* object =
      engine::GameObject::Create("Water Refl Camera id" + std::to_string(GetInstanceID()) + " for " +
                                 std::to_string(viewing.GetInstanceID()));
  object->set_hideFlags(engine::HideFlags::HideAndDontSave);
  object->transform()->set_position(transform()->position());
  object->transform()->set_rotation(transform()->rotation());
  auto* reflection = object->AddComponent<engine::Camera>();
  reflection->set_enabled(false);
  reflection->clearFlags = engine::CameraClearFlags::SolidColor;
  reflection->backgroundColor = engine::Color(0, 0, 0, 0);
  reflection->farClipPlane = viewing.farClipPlane;
  reflection->nearClipPlane = viewing.nearClipPlane;
  reflection->orthographic = viewing.orthographic;
  reflection->fieldOfView = viewing.fieldOfView;
  reflection->set_aspect(viewing.aspect());
  reflection->orthographicSize = viewing.orthographicSize;
  m_ReflectionCameras.emplace(
      viewing.GetInstanceID(),
      ReflectionCamera{engine::Ref<engine::Camera>(&viewing), engine::Ref<engine::Camera>(reflection)});
  return *reflection;
}

engine::Camera* ReflectionWater::ReflectionCameraFor(const engine::Camera& viewing) const {
  auto found = m_ReflectionCameras.find(viewing.GetInstanceID());
  return found == m_ReflectionCameras.end() ? nullptr : found->second.reflection.get();
}

void ReflectionWater::DropLostCameras() {
  std::erase_if(m_ReflectionCameras, [](const auto& entry) {
    const ReflectionCamera& cameras = entry.second;
    if (cameras.viewing && cameras.reflection) return false;
    if (engine::Camera* reflection = cameras.reflection.get())
      engine::Object::DestroyImmediate(reflection->gameObject());
    return true;
  });
}

void ReflectionWater::OnDisable() {
  if (m_ReflectionTexture) engine::Object::DestroyImmediate(m_ReflectionTexture.get());
  m_ReflectionTexture.reset();
  for (auto& [id, cameras] : m_ReflectionCameras) {
    if (engine::Camera* reflection = cameras.reflection.get())
      engine::Object::DestroyImmediate(reflection->gameObject());
  }
  m_ReflectionCameras.clear();
}

// Expects (a, b, c) of length 1. For (0, 1, 0, -3), row 1 becomes (0, -1, 0, 6), so a point at y =
// 5 goes to -5 + 6 = 1, as far below the plane at y = 3 as it was above.
void ReflectionWater::CalculateReflectionMatrix(engine::Matrix4x4& reflectionMat, engine::Vector4 plane) {
  const float a = plane.x;
  const float b = plane.y;
  const float c = plane.z;
  const float d = plane.w;
  reflectionMat.SetRow(0, {1.0f - 2.0f * a * a, -2.0f * a * b, -2.0f * a * c, -2.0f * d * a});
  reflectionMat.SetRow(1, {-2.0f * b * a, 1.0f - 2.0f * b * b, -2.0f * b * c, -2.0f * d * b});
  reflectionMat.SetRow(2, {-2.0f * c * a, -2.0f * c * b, 1.0f - 2.0f * c * c, -2.0f * d * c});
  reflectionMat.SetRow(3, {0.0f, 0.0f, 0.0f, 1.0f});
}

engine::Vector4 ReflectionWater::CameraSpacePlane(const engine::Camera& cam, engine::Vector3 pos,
                                                  engine::Vector3 normal, float sideSign,
                                                  float clipPlaneOffset) {
  const engine::Vector3 offsetPos = pos + normal * clipPlaneOffset;
  const engine::Matrix4x4 m = cam.worldToCameraMatrix();
  const engine::Vector3 cpos = m.MultiplyPoint(offsetPos);
  // The normal is a direction, so translation must not touch it. The sign goes in before w is
  // computed: with cpos (0, -3, 0) and cnormal (0, 1, 0) the result is (0, 1, 0, 3), and sideSign
  // -1 gives (0, -1, 0, -3).
  const engine::Vector3 cnormal = m.MultiplyVector(normal).normalized() * sideSign;
  return {cnormal.x, cnormal.y, cnormal.z, -engine::Vector3::Dot(cpos, cnormal)};
}
