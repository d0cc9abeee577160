#pragma once

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/renderer.h"
#include "render/quality_material_config.h"
#include "render/renderer_material_property_block.h"

namespace Vitrel {

// Gives its object's renderer the material its config holds for the quality level: the global level,
// or the fixed level when one is set (a model previewed in the UI keeps its own), whose profile then
// also lights the object's property block. A material that arrives after a newer request is dropped.
class QualityRenderer : public engine::Behaviour {
  ENGINE_OBJECT(QualityRenderer, engine::Behaviour)

 public:
  const std::string& FixedQuality() const { return fixedQuality; }
  // Re-evaluates the object when the value changes.
  void set_FixedQuality(const std::string& value);
  // True from a material request until its material is applied (and for good when the level has none).
  bool IsLoading() const { return isLoading; }
  const std::string& CurrentQuality() const { return currentQuality; }

  void ActiveQualitySetting();
  // Every QualityRenderer on an active object of the loaded scenes re-evaluates.
  static void ActiveQualitySettingFull();

  // Saved fields.
  std::shared_ptr<QualityMaterialConfig> materialConfig;
  std::string fixedQuality;

 protected:
  void Awake() override;
  void OnEnable() override { ActiveQualitySetting(); }

 private:
  engine::Ref<engine::Renderer> rendererCache;
  engine::Ref<RendererMaterialPropertyBlock> materialPropertyBlock;
  std::string currentQuality;
  bool isLoading = false;
};

}  // namespace Vitrel
