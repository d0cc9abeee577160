#pragma once

#include "engine/render/light.h"

namespace Vitrel {

class RendererMaterialPropertyBlock;

// A directional light as one renderer's sun, through its property block.
class LightExtension {
 public:
  // For a directional light only: "_WorldSpaceLightPos0" = its backward direction with w 0 and
  // "_LightColor0" = colour × intensity, without activating; other lights write nothing.
  static void FillMaterialPropertyBlock(const engine::Light& light, RendererMaterialPropertyBlock& property);
  // Removes both values, without activating.
  static void CleanMaterialPropertyBlock(RendererMaterialPropertyBlock& property);
};

}  // namespace Vitrel
