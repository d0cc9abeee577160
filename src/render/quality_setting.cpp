/*
 * Applies a quality profile either to the whole scene, through shader globals, lights and bloom,
 * or to a single renderer's property block. Cubemaps may arrive late, so each request takes a
 * ticket under a key, and a finished load writes its texture only if its ticket is still the
 * latest. Requests without a cubemap take a ticket too, which voids older loads. Writes to a block
 * pass false so that they do not activate it; that is left to the caller.
 */
#include "render/quality_setting.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/render_settings.h"
#include "render/async_wait_queue.h"
#include "render/layer_mask_extension.h"
#include "render/light_extension.h"
#include "render/quality.h"
#include "render/quality_bloom_handle.h"
#include "render/renderer_material_property_block.h"
#include "render/shader_param_handler.h"
#include "render/shader_property_name.h"
#include "render/top_light_projector.h"

namespace Vitrel {

namespace {

// Scene, character, global and block requests have keys of their own, so that a request of one
// kind does not void a load of another.
constexpr const char* kSceneCubemapKey = "LoadQualitySceneCubemap";
constexpr const char* kCharacterCubemapKey = "LoadQualityCharacterCubemap";
constexpr const char* kSceneBlockCubemapKey = "LoadQualitySceneCubemapForPropertyBlock";
constexpr const char* kCharacterBlockCubemapKey = "LoadQualityCharacterCubemapForPropertyBlock";

// The cubemap field of an enabled sub-setting, else none.
template <class SubSetting>
UnreferenceCubmapField* EnabledCubemap(const std::shared_ptr<SubSetting>& setting) {
  return setting && setting->enableReflectionCubemap ? &setting->reflectionCubemap : nullptr;
}

// Sets the shader global to the cubemap once it arrives, unless a later request took the key meanwhile;
// without a cubemap the global is cleared at once.
void ApplyGlobalCubemap(const std::string& key, UnreferenceCubmapField* field,
                        const std::string& propertyName) {
  AsyncWaitQueue& queue = AsyncWaitQueue::Singleton();
  // Taken even without a cubemap: otherwise a load started by the previous profile could still set
  // its texture after the global was cleared.
  const int ticket = queue.AsyncStart(key);
  if (!field) {
    queue.AsyncComplete(key, ticket);
    ShaderParamHandler::SetGlobalTexture(propertyName, nullptr);
    return;
  }
  // The property name is captured by reference, so callers must pass a string that outlives the
  // load, as the static names of QualitySetting do.
  field->GetAsset([key, ticket, &propertyName](const std::shared_ptr<engine::Cubemap>& cubemap) {
    if (AsyncWaitQueue::Singleton().AsyncComplete(key, ticket))
      ShaderParamHandler::SetGlobalTexture(propertyName, cubemap);
  });
}

// The instance ID keeps blocks apart: ID 42 gives the prefix followed by 42, so loads for two
// renderers do not void each other.
std::string BlockKey(const char* prefix, const RendererMaterialPropertyBlock& property) {
  return prefix + std::to_string(property.GetInstanceID());
}

// The same for one block: its activation is held back until the cubemap has arrived (or been dropped).
void ApplyBlockCubemap(RendererMaterialPropertyBlock& property, const char* keyPrefix,
                       UnreferenceCubmapField* field, const std::string& propertyName) {
  const std::string key = BlockKey(keyPrefix, property);
  AsyncWaitQueue& queue = AsyncWaitQueue::Singleton();
  const int ticket = queue.AsyncStart(key);
  if (!field) {
    queue.AsyncComplete(key, ticket);
    // Writes an explicit null texture into the block, whereas VoidBlockCubemap removes the entry.
    property.SetTexture(propertyName, nullptr, false);
    return;
  }
  // Must come before GetAsset, whose callback can run at once and takes the hold off again.
  property.AddDelayActive();
  field->GetAsset([block = engine::Ref<RendererMaterialPropertyBlock>(&property), key, ticket,
                   &propertyName](const std::shared_ptr<engine::Cubemap>& cubemap) {
    // The ticket is completed before the block is checked, so the queue entry is settled even when
    // the block is gone.
    const bool latest = AsyncWaitQueue::Singleton().AsyncComplete(key, ticket);
    RendererMaterialPropertyBlock* target = block.get();
    if (!target) return;
    if (latest) target->SetTexture(propertyName, cubemap, false);
    // Runs for a superseded load as well, because each request added its own hold; skipping it
    // would keep the block from activating.
    target->RemoveDelayActive();
  });
}

void VoidBlockCubemap(RendererMaterialPropertyBlock& property, const char* keyPrefix,
                      const std::string& propertyName) {
  const std::string key = BlockKey(keyPrefix, property);
  AsyncWaitQueue& queue = AsyncWaitQueue::Singleton();
  // Starting and completing a request at once makes a pending load outdated: its callback then
  // sets no texture and only releases its hold.
  queue.AsyncComplete(key, queue.AsyncStart(key));
  property.RemoveTexture(propertyName, false);
}

}  // namespace

const engine::RecordInfo& QualitySetting::StaticRecord() {
  static const engine::RecordInfo info = engine::MakeRecord<QualitySetting>(
      "Vitrel.QualitySetting", [](engine::RecordBuilder<QualitySetting>& record) {
        record.Field("scene", &QualitySetting::scene)
            .Field("character", &QualitySetting::character)
            .Field("bloom", &QualitySetting::bloom)
            .Field("sun", &QualitySetting::sun)
            .Field("characterSun", &QualitySetting::characterSun)
            .Field("additionLights", &QualitySetting::additionLights)
            .Field("ambientLight", &QualitySetting::ambientLight);
      });
  return info;
}

// One object, created on the first call and shared by all callers, so a change made through it
// stays.
const std::shared_ptr<QualitySetting>& QualitySetting::defaultSetting() {
  static const std::shared_ptr<QualitySetting> setting = std::make_shared<QualitySetting>();
  return setting;
}

// Parts the profile lacks are not simply skipped: without bloom the camera's bloom is disabled,
// and without an enabled cubemap the global is cleared, so neither remains from the profile
// before.
void QualitySetting::ActiveSetting(Quality& quality) {
  engine::RenderSettings::set_ambientLight(ambientLight);
  SwitchLights(quality);
  ApplyScene();
  ApplyCharacter();
  if (bloom) {
    QualityBloomHandle::ActivitySetting(*bloom);
  } else {
    QualityBloomHandle::Disable();
  }
  dirty = false;
}

// Switches everything off first and the profile's own lights on afterwards, so a light used by two
// profiles ends up on. Whole game objects are switched, not just the light components.
void QualitySetting::SwitchLights(Quality& quality) const {
  engine::GameObject* root = quality.gameObject();
  for (engine::Light* light : root->GetComponentsInChildren<engine::Light>())
    light->gameObject()->SetActive(false);
  if (sun) sun->gameObject()->SetActive(true);
  if (characterSun) characterSun->gameObject()->SetActive(true);
  // This pass comes after the suns, so a sun whose object also carries an AdditionLight stays on
  // only if additionLights lists it.
  for (AdditionLight* light : root->GetComponentsInChildren<AdditionLight>())
    light->gameObject()->SetActive(false);
  for (const engine::Ref<AdditionLight>& light : additionLights) {
    if (light) light->gameObject()->SetActive(true);
  }
}

void QualitySetting::ApplyScene() {
  ApplyGlobalCubemap(kSceneCubemapKey, EnabledCubemap(scene), SceneCubeMapPropertyName);
  if (!scene) return;
  TopLightProjector::SetEnable(scene->enableTopLight);
  if (scene->enableTopLight) {
    TopLightProjector::SetRange(scene->topLightRange);
    TopLightProjector::SetIntensity(scene->topLightIntensity);
    TopLightProjector::SetPower(scene->topLightPower);
  }
  scene->dirty = false;
}

// The request is made even without a character part, as that is what clears the global.
void QualitySetting::ApplyCharacter() {
  ApplyGlobalCubemap(kCharacterCubemapKey, EnabledCubemap(character), CharacterCubeMapPropertyName);
  if (character) character->dirty = false;
}

void QualitySetting::SetupMaterialProperty(RendererMaterialPropertyBlock& property) {
  property.SetColor(ShaderPropertyName::ZORIN_AMBIENT_COLOR, ambientLight, false);
  ApplyDirectionalLight(property);
  for (std::size_t i = 0; i < additionLights.size(); ++i) {
    // An entry whose light is unset or gone has the slot of its index cleaned: an empty second
    // entry cleans slot 1.
    if (AdditionLight* light = additionLights[i].get()) {
      light->FillMaterialPropertyBlock(property);
    } else {
      AdditionLight::CleanMaterialPropertyBlock(static_cast<int>(i), property);
    }
  }
  // Layer 8 takes the scene cubemap and layer 9 the character one; a block on another layer gets
  // neither.
  const int layer = property.gameObject()->layer();
  if (layer == QualityScene::QualityObjLayer)
    ApplyBlockCubemap(property, kSceneBlockCubemapKey, EnabledCubemap(scene), SceneCubeMapPropertyName);
  if (layer == QualityCharacter::QualityObjLayer)
    ApplyBlockCubemap(property, kCharacterBlockCubemapKey, EnabledCubemap(character),
                      CharacterCubeMapPropertyName);
}

// At most one directional light reaches the block, and the sun wins when both masks contain the
// layer. A block on layer 9 takes characterSun only if the sun's mask leaves out layer 9.
void QualitySetting::ApplyDirectionalLight(RendererMaterialPropertyBlock& property) const {
  const int layer = property.gameObject()->layer();
  if (sun && LayerMaskExtension::Contains(sun->cullingMask, layer)) {
    LightExtension::FillMaterialPropertyBlock(*sun, property);
  } else if (characterSun && LayerMaskExtension::Contains(characterSun->cullingMask, layer)) {
    LightExtension::FillMaterialPropertyBlock(*characterSun, property);
  } else {
    LightExtension::CleanMaterialPropertyBlock(property);
  }
}

// Static, so it cannot know which profile filled the block, and therefore cleans each light slot
// below MaxCount.
void QualitySetting::CleanMaterialProperty(RendererMaterialPropertyBlock& property) {
  property.RemoveColor(ShaderPropertyName::ZORIN_AMBIENT_COLOR, false);
  LightExtension::CleanMaterialPropertyBlock(property);
  for (int slot = 0; slot < AdditionLight::MaxCount; ++slot)
    AdditionLight::CleanMaterialPropertyBlock(slot, property);
  // Both cubemaps are voided whatever the layer, which also covers an object that changed layer
  // since the setup.
  VoidBlockCubemap(property, kSceneBlockCubemapKey, SceneCubeMapPropertyName);
  VoidBlockCubemap(property, kCharacterBlockCubemapKey, CharacterCubeMapPropertyName);
}

}  // namespace Vitrel
