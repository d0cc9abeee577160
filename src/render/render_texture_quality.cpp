/*
 * Applies a lighting setting to a model's property blocks and keeps a list of the objects it
 * touched. Both ApplyConfig overloads end in the same loop, which feeds that list through
 * Remember. Release walks the list to undo the work, so an object has to be remembered even when
 * only its quality level was fixed.
 */
#include "render/render_texture_quality.h"

#include <algorithm>

#include "render/quality_renderer.h"
#include "render/renderer_material_property_block.h"

namespace Vesk {

namespace {

void DescribeRenderTextureQuality(engine::TypeBuilder<RenderTextureQuality>& type) {
  type.Field("defaultConfig", &RenderTextureQuality::defaultConfig)
      .Field("extensionConfigs", &RenderTextureQuality::extensionConfigs)
      .Field("materialQualityName", &RenderTextureQuality::materialQualityName);
}

}  // namespace

ENGINE_DEFINE_TYPE(RenderTextureQuality, "Vesk.RenderTextureQuality", &DescribeRenderTextureQuality)

void RenderTextureQuality::ApplyConfig(const std::string& name, engine::GameObject* obj) {
  engine::Ref<RenderTextureQualitySetting> setting;
  // The default is used only when the name is not listed. A name listed with an empty reference
  // counts as found, so no lighting is written for it.
  if (!extensionConfigs.TryGetValue(name, setting)) setting = defaultConfig;
  ApplyConfig(setting.get(), obj);
}

void RenderTextureQuality::ApplyConfig(const RenderTextureQualitySetting* setting, engine::GameObject* obj) {
  if (!obj) return;
  for (auto* block : obj->GetComponentsInChildren<Vitrel::RendererMaterialPropertyBlock>()) {
    engine::GameObject* owner = block->gameObject();
    if (!materialQualityName.empty()) {
      // Only objects that carry a property block are visited, so a quality renderer on an object
      // without one keeps its level.
      if (auto* renderer = owner->GetComponent<Vitrel::QualityRenderer>())
        renderer->set_FixedQuality(materialQualityName);
    }
    if (setting) {
      setting->SetupRendererMaterialProperty(*block);
      // The setting writes its values without activating, so this single call hands them over
      // together.
      block->ActivityProperty();
    }
    Remember(owner);
  }
}

void RenderTextureQuality::Release() {
  for (const engine::Ref<engine::GameObject>& obj : appliedGameObject) {
    // A model may have been destroyed since it was lit; its entry is skipped.
    if (!obj) continue;
    if (auto* renderer = obj->GetComponent<Vitrel::QualityRenderer>()) renderer->set_FixedQuality("");
    // Empties the whole block, including values that came from elsewhere than the setting.
    if (auto* block = obj->GetComponent<Vitrel::RendererMaterialPropertyBlock>()) block->Clean(true);
  }
  appliedGameObject.clear();
}

// Keeps the list free of duplicates: applying two settings in turn to one model leaves one entry
// per object.
void RenderTextureQuality::Remember(engine::GameObject* obj) {
  const bool known =
      std::any_of(appliedGameObject.begin(), appliedGameObject.end(),
                  [obj](const engine::Ref<engine::GameObject>& listed) { return listed.get() == obj; });
  if (!known) appliedGameObject.emplace_back(obj);
}

}  // namespace Vesk
