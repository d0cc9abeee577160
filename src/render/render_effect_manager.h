#pragma once

#include <list>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/material_property_block.h"
#include "render/shader_keywords.h"

namespace Halcyra {

class HalcyraRenderer;
class RenderEffect;

// The base of effects that change the keywords or property values of many renderers: just before a
// HalcyraRenderer is drawn, every live manager, in creation order, applies its effects to it. A
// manager holds static effects (matched once per static renderer, then from a cache) and dynamic
// ones (asked every time). The system defines no concrete manager.
class RenderEffectManager {
 public:
  using EffectList = std::list<RenderEffect*>;
  using EffectNode = EffectList::iterator;

  RenderEffectManager();
  virtual ~RenderEffectManager();
  RenderEffectManager(const RenderEffectManager&) = delete;
  RenderEffectManager& operator=(const RenderEffectManager&) = delete;

  EffectNode AddStaticEffect(RenderEffect* effect) {
    return staticEffects.insert(staticEffects.end(), effect);
  }
  EffectNode AddDynamicEffect(RenderEffect* effect) {
    return dynamicEffects.insert(dynamicEffects.end(), effect);
  }
  void RemoveStaticEffect(EffectNode node) { staticEffects.erase(node); }
  void RemoveDynamicEffect(EffectNode node) { dynamicEffects.erase(node); }
  const EffectList& StaticEffects() const { return staticEffects; }
  const EffectList& DynamicEffects() const { return dynamicEffects; }

  // Start, each effect that takes effect on the renderer (for a static renderer the static effects
  // it matched the first time, kept by its instance id), then end.
  void ApplyEffects(HalcyraRenderer& renderer, ShaderKeywords& keywords,
                    std::optional<engine::MaterialPropertyBlock>& propertyBlock);
  // Drops what the cache keeps for a renderer that is going away.
  void ForgetRenderer(int rendererInstanceId) { staticEffectCache.erase(rendererInstanceId); }
  // Static renderers whose matched effects the cache keeps.
  std::size_t cachedRendererCount() const { return staticEffectCache.size(); }

 protected:
  virtual void SetupRendererStart(HalcyraRenderer& renderer, ShaderKeywords& keywords,
                                  std::optional<engine::MaterialPropertyBlock>& propertyBlock) = 0;
  virtual void SetupRendererEffect(HalcyraRenderer& renderer, RenderEffect& effect, ShaderKeywords& keywords,
                                   std::optional<engine::MaterialPropertyBlock>& propertyBlock) = 0;
  virtual void SetupRendererEnd(HalcyraRenderer& renderer, ShaderKeywords& keywords,
                                std::optional<engine::MaterialPropertyBlock>& propertyBlock) = 0;

 private:
  EffectList staticEffects;
  EffectList dynamicEffects;
  std::unordered_map<int, std::vector<engine::Ref<RenderEffect>>> staticEffectCache;
  std::vector<engine::Ref<RenderEffect>> matchedEffects;
  std::list<RenderEffectManager*>::iterator managerNode;
};

}  // namespace Halcyra
