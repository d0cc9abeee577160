/*
 * Hands out one shared material copy per source id, render queue and keyword set, building it on
 * the first request.
 */
#include "render/material_variant_cache.h"

namespace Halcyra {

// Unsigned arithmetic makes the wrapping well defined. Id 2, queue 3000 and keyword bits 1 give
// 794, then 794 XOR 3000 = 2210, then 877370 XOR 1 = 877371.
std::size_t MaterialVariantKeyComparer::operator()(const MaterialVariantKey& key) const {
  std::uint32_t hash = static_cast<std::uint32_t>(key.materialId) * 397u;
  hash ^= static_cast<std::uint32_t>(key.renderQueue);
  hash = hash * 397u ^ static_cast<std::uint32_t>(key.keywords.keywords);
  return static_cast<std::size_t>(static_cast<std::int32_t>(hash));
}

const std::shared_ptr<engine::Material>& MaterialVariantCache::GetVariant(const engine::Material& source,
                                                                          int renderQueue,
                                                                          ShaderKeywords keywords) {
  const MaterialVariantKey key{source.GetInstanceID(), renderQueue, keywords};
  auto found = variants.find(key);
  if (found != variants.end()) {
    if (!found->second->destroyed()) return found->second;
    // The dead entry has to go first: emplace leaves an existing key alone and would return the
    // destroyed copy.
    variants.erase(found);
  }
  auto variant = std::make_shared<engine::Material>(source);
  variant->set_hideFlags(engine::HideFlags::DontSave);
  if (renderQueue != -1) variant->set_renderQueue(renderQueue);
  ShaderKeywords::Enumerator set = keywords.GetEnumerator();
  while (set.MoveNext()) {
    const std::optional<std::string>& name = ShaderKeywords::GetKeywordName(set.Current());
    variant->EnableKeyword(name ? *name : std::string());
  }
  // The reference points into the map; it survives rehashing but not the erase of its entry.
  return variants.emplace(key, std::move(variant)).first->second;
}

}  // namespace Halcyra
