#include "render/halcyra_renderer.h"

#include "render/material_variant_cache.h"
#include "render/render_effect_manager.h"

namespace Halcyra {

namespace {

void DescribeHalcyraRenderer(engine::TypeBuilder<HalcyraRenderer>& type) {
  type.Field("materials", &HalcyraRenderer::materials)
      .Field("renderQueue", &HalcyraRenderer::renderQueue)
      .Field("keywords", &HalcyraRenderer::keywords)
      .Field("isStatic", &HalcyraRenderer::isStatic);
}

// Never destroyed: managers kept by other statics may go after it at exit.
std::list<RenderEffectManager*>& EffectManagers() {
  static auto* managers = new std::list<RenderEffectManager*>;
  return *managers;
}

}  // namespace

ENGINE_DEFINE_TYPE(HalcyraRenderer, "Halcyra.HalcyraRenderer", &DescribeHalcyraRenderer)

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

std::vector<std::shared_ptr<engine::Material>>& HalcyraRenderer::GetVariantMaterials() {
  if (variantMaterials.size() != materials.size()) variantMaterials = std::vector<std::shared_ptr<engine::Material>>(materials.size());
  return variantMaterials;
}

// Without source materials the renderer keeps what it has.
void HalcyraRenderer::Prepare() {
  if (materials.empty()) return;
  ShaderKeywords working = keywords;
  for (RenderEffectManager* manager : EffectManagers()) manager->ApplyEffects(*this, working, propertyBlock);
  std::vector<std::shared_ptr<engine::Material>>& variants = GetVariantMaterials();
  for (std::size_t i = 0; i < materials.size(); ++i) {
    const std::shared_ptr<engine::Material>& source = materials[i];
    if (source) {
      const std::shared_ptr<engine::Material>& variant = MaterialVariantCache::Instance().GetVariant(*source, renderQueue, working);
      if (variants[i] != variant) variants[i] = variant;
    } else {
      variants[i].reset();
    }
  }
  engine::Renderer* target = renderer.get();
  if (!target) return;
  target->set_sharedMaterials(variants);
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
