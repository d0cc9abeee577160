#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math/color.h"
#include "engine/core/ref.h"
#include "engine/render/light.h"
#include "render/addition_light.h"
#include "render/renderer_material_property_block.h"

namespace Vesk {

// The fixed lighting of previewed models: an ambient colour, a sun and addition lights, written into
// one renderer's property block.
class RenderTextureQualitySetting : public engine::Behaviour {
  ENGINE_OBJECT(RenderTextureQualitySetting, engine::Behaviour)

 public:
  // Ambient colour; the sun's values, or their removal without a sun; each addition light in its own
  // slot, an empty entry removing slot i. Nothing is activated.
  void SetupRendererMaterialProperty(Vitrel::RendererMaterialPropertyBlock& block) const;

  // Saved fields; an index of additionLights is an addition-light slot.
  engine::Color ambientColor;
  engine::Ref<engine::Light> Sun;
  std::vector<engine::Ref<Vitrel::AdditionLight>> additionLights;
};

}  // namespace Vesk
