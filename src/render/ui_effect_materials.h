#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/assets/material.h"
#include "engine/assets/texture.h"

namespace Halcyra {

// A shared material with the number of graphics holding it.
class UIEffectMaterialEntry {
 public:
  explicit UIEffectMaterialEntry(std::shared_ptr<engine::Material> shared) : material(std::move(shared)) {}

  const std::shared_ptr<engine::Material>& Material() const { return material; }
  int RefCount() const { return refCount; }
  void SetRefCount(int count) { refCount = count; }

 private:
  std::shared_ptr<engine::Material> material;
  int refCount = 1;
};

// A texture (by instance id) with a strength.
struct UIEffectMaterialKey {
  int textureId = 0;
  std::uint8_t strength = 0;
};

struct UIEffectMaterialKeyComparer {
  bool operator()(const UIEffectMaterialKey& a, const UIEffectMaterialKey& b) const {
    return a.textureId == b.textureId && a.strength == b.strength;
  }
  // (textureId × 397) XOR strength, in wrapping 32-bit arithmetic.
  std::size_t operator()(const UIEffectMaterialKey& key) const {
    const std::uint32_t hash = static_cast<std::uint32_t>(key.textureId) * 397u ^ key.strength;
    return static_cast<std::int32_t>(hash);
  }
};

// The grayscale and blur materials of UI graphics, shared by every graphic of the same strength (and
// texture) with a count of holders: a Get takes one (making the material on the first), a Release
// gives one back, and the last release destroys the material. Without the effect's shader a Get
// answers none, with an error, and keeps nothing.
class UIEffectMaterials {
 public:
  using Table = std::unordered_map<std::uint8_t, UIEffectMaterialEntry>;
  using TextureTable = std::unordered_map<UIEffectMaterialKey, UIEffectMaterialEntry,
                                          UIEffectMaterialKeyComparer, UIEffectMaterialKeyComparer>;

  static constexpr const char* kGrayscaleShader = "UI/Grayscale";
  static constexpr const char* kBlurShader = "UI/Blur";

  // "UI/Grayscale"; a strength above 0 enables "GRAYSCALE_LERP" with "_GrayLerp" = strength / 255.
  static std::shared_ptr<engine::Material> GetGrayscale(std::uint8_t strength);
  static void ReleaseGrayscale(std::uint8_t strength);
  // "UI/Blur" with "_Distance" = strength × 0.05 / 255.
  static std::shared_ptr<engine::Material> GetBlur(std::uint8_t strength);
  static void ReleaseBlur(std::uint8_t strength);
  // "UI/Blur" with "_Distance" = strength / 255, one per texture and strength; the texture is only
  // part of the key. None, and nothing released, without a texture.
  static std::shared_ptr<engine::Material> GetTextureBlur(const engine::Texture* texture,
                                                          std::uint8_t strength);
  static void ReleaseTextureBlur(const engine::Texture* texture, std::uint8_t strength);

  // The tables, for tests and tools.
  static const Table& grayscaleMaterials() { return grayscale(); }
  static const Table& blurMaterials() { return blur(); }
  static const TextureTable& textureBlurMaterials() { return textureBlur(); }

 private:
  static Table& grayscale();
  static Table& blur();
  static TextureTable& textureBlur();
};

}  // namespace Halcyra
