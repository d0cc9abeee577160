#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/material.h"
#include "engine/assets/texture.h"
#include "engine/core/behaviour.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector4.h"

namespace BrumelFramework {

// Writes shader values to one object's own material: the per-object copy of its renderer's material,
// taken when the component is created, until RefreshMaterial or SetMaterial changes it. Without a
// material every setter does nothing.
class MaterialProperty : public engine::Behaviour {
  ENGINE_OBJECT(MaterialProperty, engine::Behaviour)

 public:
  // The own material of the renderer on this object; none without a renderer.
  void RefreshMaterial();
  void SetMaterial(std::shared_ptr<engine::Material> value) { material = std::move(value); }
  const std::shared_ptr<engine::Material>& Material() const { return material; }

  void SetVector(std::string_view name, engine::Vector4 value);
  void SetVector(int nameID, engine::Vector4 value);
  void SetFloat(std::string_view name, float value);
  void SetFloat(int nameID, float value);
  void SetInt(int nameID, int value);
  void SetInt(std::string_view name, int value);
  void SetTexture(int nameID, std::shared_ptr<engine::Texture> texture);
  void SetTexture(std::string_view name, std::shared_ptr<engine::Texture> texture);
  void SetColor(int nameID, engine::Color value);
  void SetColor(std::string_view name, engine::Color value);
  void SetMainTexture(std::shared_ptr<engine::Texture> texture);
  // None without a material.
  std::shared_ptr<engine::Texture> GetMainTexture() const;
  // The shader found by that name through the shader lookup; a name that finds nothing keeps the
  // shader, with a warning.
  void SetShader(const std::string& shaderName);

 protected:
  void Awake() override { RefreshMaterial(); }

 private:
  template <class F>
  void WithMaterial(F&& change) {
    if (material) change(*material);
  }

  std::shared_ptr<engine::Material> material;
};

}  // namespace BrumelFramework
