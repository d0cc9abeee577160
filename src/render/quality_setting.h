#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "engine/render/light.h"
#include "render/addition_light.h"
#include "render/quality_assets.h"

namespace Vitrel {

class Quality;
class RendererMaterialPropertyBlock;

// One render-quality profile: ambient colour, the lights switched on, the scene and character
// cubemaps, the top light and the bloom. It applies itself to the whole scene (ActiveSetting) or to
// one renderer's property block (SetupMaterialProperty). The sub-setting setters only mark the
// record dirty and keep what is there; the other setters store and mark dirty.
class QualitySetting {
 public:
  static inline const std::string SceneCubeMapPropertyName = "VTL_GReflectionCubemap0";
  static inline const std::string CharacterCubeMapPropertyName = "VTL_GReflectionCubemap1";
  // The profile of a level that has none: white ambient, no lights, no sub-settings.
  static const std::shared_ptr<QualitySetting>& defaultSetting();

  const std::shared_ptr<QualityScene>& Scene() const { return scene; }
  void set_Scene(const std::shared_ptr<QualityScene>& /*kept*/) { dirty = true; }
  const std::shared_ptr<QualityCharacter>& Character() const { return character; }
  void set_Character(const std::shared_ptr<QualityCharacter>& /*kept*/) { dirty = true; }
  const std::shared_ptr<QualityBloom>& Bloom() const { return bloom; }
  void set_Bloom(const std::shared_ptr<QualityBloom>& /*kept*/) { dirty = true; }
  engine::Light* Sun() const { return sun.get(); }
  void set_Sun(engine::Light* light) { Store(sun, engine::Ref<engine::Light>(light)); }
  engine::Light* CharacterSun() const { return characterSun.get(); }
  void set_CharacterSun(engine::Light* light) { Store(characterSun, engine::Ref<engine::Light>(light)); }
  const std::vector<engine::Ref<AdditionLight>>& AdditionLights() const { return additionLights; }
  void set_AdditionLights(std::vector<engine::Ref<AdditionLight>> lights) {
    Store(additionLights, std::move(lights));
  }
  engine::Color AmbientLight() const { return ambientLight; }
  void set_AmbientLight(engine::Color color) { Store(ambientLight, color); }

  // Lights the scene with this profile (lights below the Quality object, ambient colour, cubemap
  // globals, top light, the main camera's bloom) and clears the dirty marks.
  void ActiveSetting(Quality& quality);
  // Writes the per-renderer values into the block without activating it; cubemaps only for blocks
  // on the scene and character layers, which hold the block's activation back until they arrive.
  void SetupMaterialProperty(RendererMaterialPropertyBlock& property);
  // Removes every value SetupMaterialProperty writes, voiding cubemap loads still pending for the
  // block; activates nothing.
  static void CleanMaterialProperty(RendererMaterialPropertyBlock& property);
  void CleanDirty() { dirty = false; }
  bool IsDirty() const { return dirty; }

  static const engine::RecordInfo& StaticRecord();

  // Saved fields.
  std::shared_ptr<QualityScene> scene;
  std::shared_ptr<QualityCharacter> character;
  std::shared_ptr<QualityBloom> bloom;
  engine::Ref<engine::Light> sun;
  engine::Ref<engine::Light> characterSun;
  std::vector<engine::Ref<AdditionLight>> additionLights;
  engine::Color ambientLight = engine::Color::white;

  bool dirty = true;

 private:
  template <class T>
  void Store(T& field, T value) {
    field = std::move(value);
    dirty = true;
  }
  void SwitchLights(Quality& quality) const;
  void ApplyScene();
  void ApplyCharacter();
  void ApplyDirectionalLight(RendererMaterialPropertyBlock& property) const;
};

}  // namespace Vitrel
