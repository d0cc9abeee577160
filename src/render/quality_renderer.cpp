/*
 * Picks the quality level for one renderer, requests its material and sets it when it arrives.
 * Enabling the component, changing its fixed level or the static sweep over all of them leads into
 * the same method, which does nothing when the level is the one requested last. The level name
 * doubles as the check that an arriving material is still wanted.
 */
#include "render/quality_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/scene/find_game_object.h"
#include "render/quality.h"

namespace Vitrel {

namespace {

void DescribeQualityRenderer(engine::TypeBuilder<QualityRenderer>& type) {
  type.Field("materialConfig", &QualityRenderer::materialConfig)
      .Field("fixedQuality", &QualityRenderer::fixedQuality);
}

// Searches the list as it is now, since scripts can replace it.
bool IsQualityName(const std::string& name) {
  return std::find(Quality::QualityNames.begin(), Quality::QualityNames.end(), name) !=
         Quality::QualityNames.end();
}

}  // namespace

ENGINE_DEFINE_TYPE(QualityRenderer, "Vitrel.QualityRenderer", &DescribeQualityRenderer)

void QualityRenderer::Awake() {
  rendererCache = engine::Ref<engine::Renderer>(GetComponent<engine::Renderer>());
  materialPropertyBlock =
      engine::Ref<RendererMaterialPropertyBlock>(GetComponent<RendererMaterialPropertyBlock>());
}

void QualityRenderer::set_FixedQuality(const std::string& value) {
  if (value == fixedQuality) return;
  fixedQuality = value;
  ActiveQualitySetting();
}

void QualityRenderer::ActiveQualitySetting() {
  if (!materialConfig) return;
  const std::string level = fixedQuality.empty() ? Quality::CurrentQuality() : fixedQuality;
  if (level == currentQuality) return;
  // Both are set before the request because the callback can run inside GetMaterial, where it
  // compares the name and clears isLoading.
  currentQuality = level;
  isLoading = true;
  materialConfig->GetMaterial(
      level, [self = engine::Ref<QualityRenderer>(this)](const std::string& qualityName,
                                                         const std::shared_ptr<engine::Material>& material) {
        QualityRenderer* renderer = self.get();
        // If "High" is requested while "Low" still loads, the late "Low" no longer matches
        // currentQuality and is dropped, and isLoading stays true until "High" arrives. The weak
        // self covers a component destroyed in between.
        if (!renderer || !material || qualityName != renderer->currentQuality) return;
        if (engine::Renderer* target = renderer->rendererCache.get()) target->set_sharedMaterial(material);
        renderer->isLoading = false;
      });
  RendererMaterialPropertyBlock* block = materialPropertyBlock.get();
  if (!block || fixedQuality.empty()) return;
  if (IsQualityName(fixedQuality) && fixedQuality == Quality::CurrentQuality()) {
    Quality::ActivityRendererQuality(fixedQuality, block);
  } else {
    Quality::DeactivityRendererQuality(block);
  }
}

void QualityRenderer::ActiveQualitySettingFull() {
  // Renderers with a fixed level they have already requested stop at the level check.
  for (QualityRenderer* renderer : engine::FindObjectsOfType<QualityRenderer>())
    renderer->ActiveQualitySetting();
}

}  // namespace Vitrel
