/*
 * Runs a manager's effects on one renderer, between the start and end hooks that a subclass
 * supplies. Static effects come before dynamic ones, and they work on the same keywords and
 * property block, so a later effect can override an earlier one. The constructor and destructor
 * sign the manager on and off with HalcyraRenderer.
 */
#include "render/render_effect_manager.h"

#include "render/halcyra_renderer.h"
#include "render/render_effect.h"

namespace Halcyra {

RenderEffectManager::RenderEffectManager() : managerNode(HalcyraRenderer::RegisterEffectManager(this)) {}

RenderEffectManager::~RenderEffectManager() {
  HalcyraRenderer::UnregisterEffectManager(managerNode);
  // Effects still listed outlive their manager: they must not touch its lists again.
  for (EffectList* list : {&staticEffects, &dynamicEffects}) {
    for (RenderEffect* effect : *list) {
      effect->effectNode.reset();
      effect->listOwner = nullptr;
    }
  }
}

void RenderEffectManager::ApplyEffects(HalcyraRenderer& renderer, ShaderKeywords& keywords,
                                       std::optional<engine::MaterialPropertyBlock>& propertyBlock) {
  SetupRendererStart(renderer, keywords, propertyBlock);
  if (renderer.IsStatic()) {
    auto cached = staticEffectCache.find(renderer.GetInstanceID());
    if (cached != staticEffectCache.end()) {
      for (const auto& entry : cached->second) {
        RenderEffect* effect = entry.get();
        // Cached references can outlive their effect, hence the null test; the effect is still
        // asked, since its answer can change after the first match.
        if (effect && effect->IsTakeEffect(renderer))
          SetupRendererEffect(renderer, *effect, keywords, propertyBlock);
      }
    } else {
      matchedEffects.clear();
      for (RenderEffect* effect : staticEffects) {
        if (!effect->IsTakeEffect(renderer)) continue;
        matchedEffects.emplace_back(effect);
        SetupRendererEffect(renderer, *effect, keywords, propertyBlock);
      }
      // The list is copied in, even when empty, so a renderer that matched nothing is not searched
      // again.
      staticEffectCache.emplace(renderer.GetInstanceID(), matchedEffects);
    }
  } else {
    for (RenderEffect* effect : staticEffects) {
      if (effect->IsTakeEffect(renderer)) SetupRendererEffect(renderer, *effect, keywords, propertyBlock);
    }
  }
  for (RenderEffect* effect : dynamicEffects) {
    if (effect->IsTakeEffect(renderer)) SetupRendererEffect(renderer, *effect, keywords, propertyBlock);
  }
  SetupRendererEnd(renderer, keywords, propertyBlock);
}

}  // namespace Halcyra
