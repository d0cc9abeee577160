/*
 * Forwards property writes, by name or by numeric id, to a material. Each setter wraps its write
 * in a lambda and hands it to WithMaterial, and the shader change takes the same route.
 * RefreshMaterial stores the material of the renderer on the same object.
 */
#include "render/material_property.h"

#include "client/shader_holder.h"
#include "engine/core/console.h"
#include "engine/render/renderer.h"

namespace BrumelFramework {

ENGINE_DEFINE_TYPE(MaterialProperty, "BrumelFramework.MaterialProperty")

void MaterialProperty::RefreshMaterial() {
  auto* renderer = GetComponent<engine::Renderer>();
  // Without a renderer the stored material is cleared, so one from an earlier call is not kept.
  material = renderer ? renderer->material() : nullptr;
}

void MaterialProperty::SetVector(std::string_view name, engine::Vector4 value) {
  // The lambda captures the parameters by reference, here and in the other setters, so it must
  // have run by the time this call returns.
  WithMaterial([&](engine::Material& m) { m.SetVector(name, value); });
}
void MaterialProperty::SetVector(int nameID, engine::Vector4 value) {
  WithMaterial([&](engine::Material& m) { m.SetVector(nameID, value); });
}
void MaterialProperty::SetFloat(std::string_view name, float value) {
  WithMaterial([&](engine::Material& m) { m.SetFloat(name, value); });
}
void MaterialProperty::SetFloat(int nameID, float value) {
  WithMaterial([&](engine::Material& m) { m.SetFloat(nameID, value); });
}
void MaterialProperty::SetInt(int nameID, int value) {
  WithMaterial([&](engine::Material& m) { m.SetInt(nameID, value); });
}
void MaterialProperty::SetInt(std::string_view name, int value) {
  WithMaterial([&](engine::Material& m) { m.SetInt(name, value); });
}
void MaterialProperty::SetTexture(int nameID, std::shared_ptr<engine::Texture> texture) {
  // Moves out of the captured parameter, so the lambda is good for one run; a second would pass an
  // empty pointer.
  WithMaterial([&](engine::Material& m) { m.SetTexture(nameID, std::move(texture)); });
}
void MaterialProperty::SetTexture(std::string_view name, std::shared_ptr<engine::Texture> texture) {
  WithMaterial([&](engine::Material& m) { m.SetTexture(name, std::move(texture)); });
}
void MaterialProperty::SetColor(int nameID, engine::Color value) {
  WithMaterial([&](engine::Material& m) { m.SetColor(nameID, value); });
}
void MaterialProperty::SetColor(std::string_view name, engine::Color value) {
  WithMaterial([&](engine::Material& m) { m.SetColor(name, value); });
}
void MaterialProperty::SetMainTexture(std::shared_ptr<engine::Texture> texture) {
  WithMaterial([&](engine::Material& m) { m.set_mainTexture(std::move(texture)); });
}

std::shared_ptr<engine::Texture> MaterialProperty::GetMainTexture() const {
  // Reads the stored material directly, not through WithMaterial, and gives null when there is
  // none.
  return material ? material->mainTexture() : nullptr;
}

void MaterialProperty::SetShader(const std::string& shaderName) {
  WithMaterial([&](engine::Material& m) {
    // The qualifier matters: BrumelFramework has a ShaderHolder of its own, with Get instead of
    // Find.
    std::shared_ptr<engine::Shader> shader = Vesk::ShaderHolder::Singleton().Find(shaderName);
    if (!shader) {
      engine::Debug::LogWarning("MaterialProperty::SetShader keeps the shader: no shader named " + shaderName,
                                this);
      // Leaves only the lambda, before set_shader could be given a null shader.
      return;
    }
    m.set_shader(std::move(shader));
  });
}

}  // namespace BrumelFramework
