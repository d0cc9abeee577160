#pragma once

#include <memory>

#include "assets/asset_id.h"
#include "engine/assets/material.h"
#include "engine/assets/render_texture.h"
#include "engine/core/behaviour.h"
#include "engine/render/render_hooks.h"

namespace Vesk {

// Turns its camera's image grey: after the camera has rendered, the image is copied to its
// destination through the grey material, whose shader greys it by the float "_Intensity" (0 to 1).
// The material is loaded from `materialAssetID` once, on first use; when that asset is missing or
// is no material, one error is logged, SetIntensity only stores the value and the image is copied
// unchanged.
class CameraGray : public engine::Behaviour, public engine::ImageEffect {
  ENGINE_OBJECT(CameraGray, engine::Behaviour)

 public:
  static constexpr const char* kIntensityProperty = "_Intensity";

  engine::Material* material();
  // Stores the value clamped to [0, 1] and writes it to the material.
  void SetIntensity(float value);

  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

  // Saved fields.
  float intensity = 1.0f;
  Halcyra::AssetID materialAssetID;

 private:
  std::shared_ptr<engine::Material> m_material;
  bool materialLoaded = false;
};

}  // namespace Vesk
