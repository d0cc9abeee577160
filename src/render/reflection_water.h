#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/assets/render_texture.h"
#include "engine/core/behaviour.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector4.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/render_hooks.h"

// On a water surface with a renderer: whenever a camera is about to draw the surface, the scene is
// rendered mirrored in the surface's plane into a square texture, through a hidden reflection camera
// kept per viewing camera, and the surface's shared material gets that texture as "_ReflectionTex".
// While one surface renders its reflection no surface renders another, so reflections hold none.
class ReflectionWater : public engine::Behaviour, public engine::WillRenderHook {
  ENGINE_OBJECT(ReflectionWater, engine::Behaviour)

 public:
  static constexpr const char* kReflectionTexture = "_ReflectionTex";

  void OnWillRenderObject() override;

  // The planar reflection of plane (a, b, c, d), a·x + b·y + c·z + d = 0.
  static void CalculateReflectionMatrix(engine::Matrix4x4& reflectionMat, engine::Vector4 plane);
  // The plane through pos with normal, pushed clipPlaneOffset along it, in the camera's view space;
  // sideSign 1 keeps the normal's side, -1 the other.
  static engine::Vector4 CameraSpacePlane(const engine::Camera& cam, engine::Vector3 pos,
                                          engine::Vector3 normal, float sideSign, float clipPlaneOffset);

  // True while any surface renders its reflection.
  static bool insideWater() { return s_InsideWater; }
  const std::shared_ptr<engine::RenderTexture>& reflectionTexture() const { return m_ReflectionTexture; }
  // The reflection camera kept for a viewing camera; none when there is none.
  engine::Camera* ReflectionCameraFor(const engine::Camera& viewing) const;
  std::size_t reflectionCameraCount() const { return m_ReflectionCameras.size(); }

  // Saved fields.
  float clipPlaneOffset = 0.07f;
  std::int32_t textureSize = 1024;
  std::int32_t reflectLayers = -1;  // set to the layer "Default" alone when the surface wakes

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  struct ReflectionCamera {
    engine::Ref<engine::Camera> viewing;
    engine::Ref<engine::Camera> reflection;
  };

  void RenderReflection(engine::Camera& viewing);
  engine::RenderTexture& ReflectionTexture();
  engine::Camera& ReflectionCameraOf(engine::Camera& viewing);
  // Drops the entries whose viewing or reflection camera is gone, destroying what is left of them.
  void DropLostCameras();

  static inline bool s_InsideWater = false;
  std::shared_ptr<engine::RenderTexture> m_ReflectionTexture;
  // By the viewing camera's instance id.
  std::map<int, ReflectionCamera> m_ReflectionCameras;
  bool reportedTextureSize = false;
};
