#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/material.h"
#include "engine/assets/texture.h"
#include "luabridge/component_to_lua.h"
#include "render/material_property.h"

namespace BrumelFramework {

// Lua's access to an object's own material by the handle of its MaterialProperty component; a
// handle that names none does nothing (and gives nil). Property ids come from
// Vitrel.ShaderPropertyIds.Get.
class MaterialPropertyToLua : public ComponentToLua<MaterialProperty> {
 public:
  static void SetMaterial(int32_t comHandle, engine::Material* material);
  static void SetVector(int32_t comHandle, const std::string& name, float x, float y, float z, float w);
  static void SetFloat(int32_t comHandle, const std::string& name, float value);
  static void SetColor(int32_t comHandle, const std::string& name, float r, float g, float b, float a);
  static void SetVectorById(int32_t comHandle, int32_t nameID, float x, float y, float z, float w);
  static void SetFloatById(int32_t comHandle, int32_t nameID, float value);
  static void SetColorById(int32_t comHandle, int32_t nameID, float r, float g, float b, float a);
  static void SetTextureById(int32_t comHandle, int32_t nameID, engine::Texture* texture);
  static void SetIntById(int32_t comHandle, int32_t nameID, int32_t value);
  static void SetShader(int32_t comHandle, const std::string& shaderName);
  static void SetMainTexture(int32_t comHandle, engine::Texture* texture);
  static engine::Texture* GetMainTexture(int32_t comHandle);
  static void RefreshMaterial(int32_t comHandle);
};

}  // namespace BrumelFramework
