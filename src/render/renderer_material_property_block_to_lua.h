#pragma once

#include <cstdint>

#include "engine/assets/texture.h"
#include "engine/core/math/matrix4x4.h"
#include "luabridge/component_to_lua.h"
#include "render/renderer_material_property_block.h"

namespace Vesk {

// Lua's access to a renderer's property block by component handle. Every call activates the block
// at once; a handle that names no property block does nothing. Property ids come from
// Vitrel.ShaderPropertyIds.Get.
class RendererMaterialPropertyBlockToLua
    : public BrumelFramework::ComponentToLua<Vitrel::RendererMaterialPropertyBlock> {
 public:
  static void SetFloat(int32_t comHandle, int32_t nameID, float value);
  static void SetColor(int32_t comHandle, int32_t nameID, float r, float g, float b, float a);
  static void SetMatrix(int32_t comHandle, int32_t nameID, const engine::Matrix4x4& matrix);
  static void SetVector(int32_t comHandle, int32_t nameID, float x, float y, float z, float w);
  static void SetTexture(int32_t comHandle, int32_t nameID, engine::Texture* texture);
  static void RemoveFloat(int32_t comHandle, int32_t nameID);
  static void RemoveColor(int32_t comHandle, int32_t nameID);
  static void RemoveMatrix(int32_t comHandle, int32_t nameID);
  static void RemoveVector(int32_t comHandle, int32_t nameID);
  static void RemoveTexture(int32_t comHandle, int32_t nameID);
  static void Clean(int32_t comHandle);
};

}  // namespace Vesk
