#include "render/halcyra_renderer.h"

#include "render/material_variant_cache.h"
#include "render/render_effect_manager.h"

namespace Halcyra {

namespace {

// Never destroyed: managers kept by other statics may go after it at exit.
std::list<RenderEffectManager*>& EffectManagers() {
  static auto* managers = new std::list<RenderEffectManager*>;
  return *managers;
}

}  // namespace

void HalcyraRenderer::Describe(engine::TypeBuilder<HalcyraRenderer>& type) {
  type.Field("materials", &HalcyraRenderer::materials)
      .Field("renderQueue", &HalcyraRenderer::renderQueue)
      .Field("keywords", &HalcyraRenderer::keywords)
      .Field("isStatic", &HalcyraRenderer::isStatic);
}

ENGINE_DEFINE_TYPE(HalcyraRenderer, "Halcyra.HalcyraRenderer", &HalcyraRenderer::Describe)

HalcyraRenderer::ManagerNode HalcyraRenderer::RegisterEffectManager(RenderEffectManager* manager) {
  return EffectManagers().insert(EffectManagers().end(), manager);
}

void HalcyraRenderer::UnregisterEffectManager(ManagerNode node) { EffectManagers().erase(node); }

void HalcyraRenderer::SetCustomBounds(std::vector<engine::Bounds> bounds) {
  customBounds = std::move(bounds);
  RegisterCulling();
}

void HalcyraRenderer::ClearCustomBounds() {
  customBounds.reset();
  UnregisterCulling();
}

// Without source materials the renderer keeps what it has. The variants of the last preparation
// stay while they live and the sources, queue and keyword set are the same (the sources change
// through set_Materials): the cache would give them again, so a steady renderer costs a comparison
// instead of a lookup per material.
void HalcyraRenderer::Prepare() {
  if (materials.empty()) return;
  ShaderKeywords working = keywords;
  for (RenderEffectManager* manager : EffectManagers()) manager->ApplyEffects(*this, working, propertyBlock);
  std::vector<std::shared_ptr<engine::Material>>& variants = GetVariantMaterials();
  const bool same = !sourcesChanged && working == preparedKeywords && renderQueue == preparedQueue;
  bool changed = !same;
  for (std::size_t i = 0; i < materials.size(); ++i) {
    if (same && variants[i] && !variants[i]->destroyed()) continue;
    changed = true;
    const std::shared_ptr<engine::Material>& source = materials[i];
    if (source) {
      variants[i] = MaterialVariantCache::Instance().GetVariant(*source, renderQueue, working);
    } else {
      variants[i].reset();
    }
  }
  sourcesChanged = false;
  preparedKeywords = working;
  preparedQueue = renderQueue;
  engine::Renderer* target = renderer.get();
  if (!target) return;
  // The renderer's slots are handed over again only when they are no longer these variants.
  if (changed || target->materialsVersion() != handedVersion) {
    target->set_sharedMaterials(variants);
    handedVersion = target->materialsVersion();
  }
  if (propertyBlock) target->SetPropertyBlock(*propertyBlock);
}

void HalcyraRenderer::Awake() {
  renderer = engine::Ref<engine::Renderer>(GetComponent<engine::Renderer>());
  Prepare();
}

void HalcyraRenderer::OnEnable() {
  if (customBounds) RegisterCulling();
}

void HalcyraRenderer::OnDisable() { UnregisterCulling(); }

void HalcyraRenderer::OnDestroy() {
  UnregisterCulling();
  for (RenderEffectManager* manager : EffectManagers()) manager->ForgetRenderer(GetInstanceID());
}

void HalcyraRenderer::RegisterCulling() {
  if (!cullingNode) cullingNode = CullingManager::Instance().RegisterRenderer(this);
}

void HalcyraRenderer::UnregisterCulling() {
  if (!cullingNode) return;
  CullingManager::Instance().UnregisterRenderer(*cullingNode);
  cullingNode.reset();
}

}  // namespace Halcyra
