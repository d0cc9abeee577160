/*
 * Writes a directional light into a property block as two values and removes the same two, so both
 * methods must use the same names.
 */
#include "render/light_extension.h"

#include "engine/core/transform.h"
#include "render/renderer_material_property_block.h"
#include "render/shader_property_name.h"

namespace Vitrel {

void LightExtension::FillMaterialPropertyBlock(const engine::Light& light,
                                               RendererMaterialPropertyBlock& property) {
  // Another light type returns here without removing what an earlier fill wrote.
  if (light.type != engine::LightType::Directional) return;
  // Points towards the light: one shining along (0, -1, 0) is written as (0, 1, 0, 0).
  const engine::Vector3 backward = -light.transform()->forward();
  property.SetVector(ShaderPropertyName::ZORIN_WORLD_SPACE_LIGHT_POS0, engine::Vector4(backward, 0.0f),
                     false);
  property.SetColor(ShaderPropertyName::ZORIN_LIGHT_COLOR0, light.color * light.intensity, false);
}

void LightExtension::CleanMaterialPropertyBlock(RendererMaterialPropertyBlock& property) {
  property.RemoveVector(ShaderPropertyName::ZORIN_WORLD_SPACE_LIGHT_POS0, false);
  property.RemoveColor(ShaderPropertyName::ZORIN_LIGHT_COLOR0, false);
}

}  // namespace Vitrel
