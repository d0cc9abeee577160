#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/material.h"
#include "engine/assets/render_texture.h"
#include "engine/assets/shader.h"
#include "engine/render/render_hooks.h"
#include "render/post_effects_base.h"

namespace Vitrel {

// Bloom on a camera: after the camera has rendered, the bright parts of the frame are extracted at
// 1/downSampleMultiple of its size, blurred in blurIterations pairs of passes and added back by the
// shader "Vitrel/PostEffectBloom". Intermediate targets are temporaries of the frame, at most two at
// a time. Without the shader or device support the effect switches itself off; a frame rendered
// while it cannot run passes through unchanged.
class PostEffectBloom : public PostEffectsBase, public engine::ImageEffect {
  ENGINE_OBJECT(PostEffectBloom, PostEffectsBase)

 public:
  static constexpr const char* kShaderName = "Vitrel/PostEffectBloom";
  static constexpr const char* kParameter = "_Parameter";
  static constexpr const char* kBloom = "_Bloom";

  // The numbers are the saved values.
  enum class DownSampleQuality { Low = 0, Middle = 1, High = 2 };
  enum class BlurQuality { Low = 0, High = 1 };

  bool CheckResources() override;
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

  // The bright-pass pass: 1, 2 or 3 by downSampleQuality (1 for any other value).
  int geteDownSamplePass() const;
  // The first blur pass: 6 for BlurQuality High, else 4.
  int geteBlurPassStartIndex() const;
  const std::shared_ptr<engine::Material>& Material() const { return material; }

  // Saved fields.
  DownSampleQuality downSampleQuality = DownSampleQuality::Middle;
  std::int32_t downSampleMultiple = 4;  // below 1 counts as 1
  float threshhold = 0.25f;
  float intensity = 0.0f;
  BlurQuality blurQuality = BlurQuality::Low;
  float blurSpread = 1.0f;
  std::int32_t blurIterations = 1;
  std::shared_ptr<engine::Shader> shader;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  std::shared_ptr<engine::Material> material;
};

}  // namespace Vitrel
