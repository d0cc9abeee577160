/*
 * Hands out UI effect materials from three tables, two keyed by strength and one by texture and
 * strength. The getters go through Take, which finds or makes an entry and counts the holder; the
 * releases go through GiveBack, which uncounts it and destroys the material at zero. A holder must
 * therefore release with the same arguments it got the material with, once per successful get. The
 * tables are changed without a lock, so calls must not overlap between threads.
 */
#include "render/ui_effect_materials.h"

#include <string>

#include "engine/core/application.h"
#include "engine/core/console.h"

namespace Halcyra {

namespace {

std::shared_ptr<engine::Material> MakeMaterial(const char* shaderName) {
  std::shared_ptr<engine::Shader> shader = engine::Shader::Find(shaderName);
  if (!shader) {
    engine::Debug::LogError(std::string("UIEffectMaterials: the shader ") + shaderName + " is not found");
    return nullptr;
  }
  return std::make_shared<engine::Material>(std::move(shader));
}

// The key's material, counting one more holder; `setup` prepares a new one.
template <class TableType, class Key, class Setup>
std::shared_ptr<engine::Material> Take(TableType& table, const Key& key, const char* shaderName,
                                       Setup setup) {
  auto found = table.find(key);
  if (found != table.end()) {
    // A material already in the table is returned without running setup again, which is enough
    // because the key holds the strength that setup uses.
    found->second.SetRefCount(found->second.RefCount() + 1);
    return found->second.Material();
  }
  std::shared_ptr<engine::Material> material = MakeMaterial(shaderName);
  if (!material) return nullptr;
  setup(*material);
  // A new entry starts with a count of 1, which stands for this first caller.
  table.emplace(key, UIEffectMaterialEntry(material));
  return material;
}

// Drops one holder; a key without an entry is ignored.
template <class TableType, class Key>
void GiveBack(TableType& table, const Key& key) {
  auto found = table.find(key);
  if (found == table.end()) return;
  UIEffectMaterialEntry& entry = found->second;
  entry.SetRefCount(entry.RefCount() - 1);
  if (entry.RefCount() > 0) return;
  // Graphics still hold the material until their next rebuild, so while playing it goes at the frame's end.
  if (engine::Application::isPlaying()) {
    engine::Object::Destroy(entry.Material().get());
  } else {
    engine::Object::DestroyImmediate(entry.Material().get());
  }
  // Erasing comes last because entry refers into the table and is needed for the destruction
  // above.
  table.erase(found);
}

}  // namespace

UIEffectMaterials::Table& UIEffectMaterials::grayscale() {
  // Allocated on first use and never deleted, so a release that runs during static destruction
  // still finds its table.
  static auto* table = new Table;
  return *table;
}

UIEffectMaterials::Table& UIEffectMaterials::blur() {
  static auto* table = new Table;
  return *table;
}

UIEffectMaterials::TextureTable& UIEffectMaterials::textureBlur() {
  static auto* table = new TextureTable;
  return *table;
}

std::shared_ptr<engine::Material> UIEffectMaterials::GetGrayscale(std::uint8_t strength) {
  return Take(grayscale(), strength, kGrayscaleShader, [strength](engine::Material& material) {
    // At 0 the new material keeps the shader's defaults, with the keyword untouched.
    if (strength == 0) return;
    material.EnableKeyword("GRAYSCALE_LERP");
    material.SetFloat("_GrayLerp", static_cast<float>(strength) / 255.0f);
  });
}

void UIEffectMaterials::ReleaseGrayscale(std::uint8_t strength) { GiveBack(grayscale(), strength); }

std::shared_ptr<engine::Material> UIEffectMaterials::GetBlur(std::uint8_t strength) {
  return Take(blur(), strength, kBlurShader, [strength](engine::Material& material) {
    // The full strength of 255 gives a distance of 0.05, and 51 gives 0.01.
    material.SetFloat("_Distance", static_cast<float>(strength) * 0.05f / 255.0f);
  });
}

void UIEffectMaterials::ReleaseBlur(std::uint8_t strength) { GiveBack(blur(), strength); }

std::shared_ptr<engine::Material> UIEffectMaterials::GetTextureBlur(const engine::Texture* texture,
                                                                    std::uint8_t strength) {
  if (!texture) return nullptr;
  return Take(textureBlur(), UIEffectMaterialKey{texture->GetInstanceID(), strength}, kBlurShader,
              [strength](engine::Material& material) {
                material.SetFloat("_Distance", static_cast<float>(strength) / 255.0f);
              });
}

void UIEffectMaterials::ReleaseTextureBlur(const engine::Texture* texture, std::uint8_t strength) {
  // The key is rebuilt from the texture's id, so the texture object must still exist at release.
  if (texture) GiveBack(textureBlur(), UIEffectMaterialKey{texture->GetInstanceID(), strength});
}

}  // namespace Halcyra
