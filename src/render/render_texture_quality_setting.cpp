/*
 * Writes one fixed set of lights into a renderer's property block. Parts that are not set are
 * removed rather than skipped, so a block lit earlier by another setting does not keep that
 * setting's sun. Activation is left to the caller, once all values are in.
 */
#include "render/render_texture_quality_setting.h"

#include "render/light_extension.h"
#include "render/shader_property_name.h"

namespace Vesk {

namespace {

void DescribeRenderTextureQualitySetting(engine::TypeBuilder<RenderTextureQualitySetting>& type) {
  type.Field("ambientColor", &RenderTextureQualitySetting::ambientColor)
      .Field("Sun", &RenderTextureQualitySetting::Sun)
      .Field("additionLights", &RenderTextureQualitySetting::additionLights);
}

}  // namespace

ENGINE_DEFINE_TYPE(RenderTextureQualitySetting, "Vesk.RenderTextureQualitySetting",
                   &DescribeRenderTextureQualitySetting)

void RenderTextureQualitySetting::SetupRendererMaterialProperty(
    Vitrel::RendererMaterialPropertyBlock& block) const {
  block.SetColor(Vitrel::ShaderPropertyName::ZORIN_AMBIENT_COLOR, ambientColor, false);
  if (Sun) {
    Vitrel::LightExtension::FillMaterialPropertyBlock(*Sun, block);
  } else {
    Vitrel::LightExtension::CleanMaterialPropertyBlock(block);
  }
  // Only listed entries are visited. With two entries of which the second is empty, the first
  // light fills its values and slot 1 is cleaned, while slot 2 is not touched.
  for (size_t i = 0; i < additionLights.size(); ++i) {
    if (Vitrel::AdditionLight* light = additionLights[i].get()) {
      light->FillMaterialPropertyBlock(block);
    } else {
      Vitrel::AdditionLight::CleanMaterialPropertyBlock(static_cast<int>(i), block);
    }
  }
}

}  // namespace Vesk
