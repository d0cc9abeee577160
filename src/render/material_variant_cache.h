#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/assets/material.h"
#include "foundation/singleton.h"
#include "render/shader_keywords.h"

namespace Halcyra {

// A source material with a render queue and a keyword set.
struct MaterialVariantKey {
  int materialId = 0;  // instance id of the source material
  int renderQueue = -1;
  ShaderKeywords keywords;
};

struct MaterialVariantKeyComparer {
  bool operator()(const MaterialVariantKey& a, const MaterialVariantKey& b) const {
    return a.materialId == b.materialId && a.renderQueue == b.renderQueue && a.keywords.Equals(b.keywords);
  }
  // ((materialId × 397) XOR renderQueue) × 397 XOR the keyword bits, wrapping in 32 bits.
  std::size_t operator()(const MaterialVariantKey& key) const;
};

// Shared copies of materials with a given render queue and keyword set, for the whole run: renderers
// that draw the same source with the same queue and keywords draw the same copy. A copy that
// something destroyed is made again on the next request.
class MaterialVariantCache : public Singleton<MaterialVariantCache> {
 public:
  // The copy is never saved nor unloaded as unused; a queue of -1 keeps the source's; the keywords
  // registered for the set bits are enabled in ascending index order.
  const std::shared_ptr<engine::Material>& GetVariant(const engine::Material& source, int renderQueue,
                                                      ShaderKeywords keywords);
  std::size_t size() const { return variants.size(); }

 private:
  std::unordered_map<MaterialVariantKey, std::shared_ptr<engine::Material>, MaterialVariantKeyComparer,
                     MaterialVariantKeyComparer>
      variants;
};

}  // namespace Halcyra
