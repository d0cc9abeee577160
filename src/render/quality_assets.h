#pragma once

#include <cstdint>

#include "assets/unreference_assets_field.h"
#include "engine/assets/cubemap.h"
#include "engine/assets/scriptable_object.h"
#include "render/post_effect_bloom.h"

namespace Vitrel {

// A reflection cubemap kept as its resource path and loaded on first use.
using UnreferenceCubmapField = UnreferenceAssetsField<engine::Cubemap>;

// The sub-settings of a render-quality profile, each an asset of its own. Every property setter
// stores the value and marks the asset dirty (read only by editing tools); the cubemap's setter only
// marks it dirty, the field being filled by the content.

// The scene's part: its reflection cubemap and the top light.
class QualityScene : public engine::ScriptableObject {
  ENGINE_OBJECT(QualityScene, engine::ScriptableObject)

 public:
  // The layer of scene objects, which take the scene cubemap per renderer.
  static constexpr int QualityObjLayer = 8;

  bool EnableReflectionCubemap() const { return enableReflectionCubemap; }
  void set_EnableReflectionCubemap(bool value) { Store(enableReflectionCubemap, value); }
  UnreferenceCubmapField& ReflectionCubemap() { return reflectionCubemap; }
  void set_ReflectionCubemap(const UnreferenceCubmapField& /*kept*/) { dirty = true; }
  bool EnableTopLight() const { return enableTopLight; }
  void set_EnableTopLight(bool value) { Store(enableTopLight, value); }
  float TopLightRange() const { return topLightRange; }
  void set_TopLightRange(float value) { Store(topLightRange, value); }
  float TopLightIntensity() const { return topLightIntensity; }
  void set_TopLightIntensity(float value) { Store(topLightIntensity, value); }
  float TopLightPower() const { return topLightPower; }
  void set_TopLightPower(float value) { Store(topLightPower, value); }

  // Saved fields.
  bool enableReflectionCubemap = false;
  UnreferenceCubmapField reflectionCubemap;
  bool enableTopLight = false;
  float topLightRange = 0.0f;
  float topLightIntensity = 0.5f;
  float topLightPower = 1.0f;

  bool dirty = true;

 private:
  template <class T>
  void Store(T& field, T value) {
    field = value;
    dirty = true;
  }
};

// The characters' part: their reflection cubemap.
class QualityCharacter : public engine::ScriptableObject {
  ENGINE_OBJECT(QualityCharacter, engine::ScriptableObject)

 public:
  // The layer of characters, which take the character cubemap per renderer.
  static constexpr int QualityObjLayer = 9;

  bool EnableReflectionCubemap() const { return enableReflectionCubemap; }
  void set_EnableReflectionCubemap(bool value) { Store(enableReflectionCubemap, value); }
  UnreferenceCubmapField& ReflectionCubemap() { return reflectionCubemap; }
  void set_ReflectionCubemap(const UnreferenceCubmapField& /*kept*/) { dirty = true; }

  // Saved fields.
  bool enableReflectionCubemap = false;
  UnreferenceCubmapField reflectionCubemap;

  bool dirty = true;

 private:
  template <class T>
  void Store(T& field, T value) {
    field = value;
    dirty = true;
  }
};

// The bloom of the main camera: the values PostEffectBloom takes.
class QualityBloom : public engine::ScriptableObject {
  ENGINE_OBJECT(QualityBloom, engine::ScriptableObject)

 public:
  using DownSampleQualityType = PostEffectBloom::DownSampleQuality;
  using BlurQualityType = PostEffectBloom::BlurQuality;

  DownSampleQualityType DownSampleQuality() const { return downSampleQuality; }
  void set_DownSampleQuality(DownSampleQualityType value) { Store(downSampleQuality, value); }
  std::int32_t DownSampleMultiple() const { return downSampleMultiple; }
  void set_DownSampleMultiple(std::int32_t value) { Store(downSampleMultiple, value); }
  float Threshhold() const { return threshhold; }
  void set_Threshhold(float value) { Store(threshhold, value); }
  float Intensity() const { return intensity; }
  void set_Intensity(float value) { Store(intensity, value); }
  BlurQualityType BlurQuality() const { return blurQuality; }
  void set_BlurQuality(BlurQualityType value) { Store(blurQuality, value); }
  float BlurSpread() const { return blurSpread; }
  void set_BlurSpread(float value) { Store(blurSpread, value); }
  std::int32_t BlurIterations() const { return blurIterations; }
  void set_BlurIterations(std::int32_t value) { Store(blurIterations, value); }

  // Saved fields.
  DownSampleQualityType downSampleQuality = DownSampleQualityType::Middle;
  std::int32_t downSampleMultiple = 4;
  float threshhold = 0.25f;
  float intensity = 0.0f;
  BlurQualityType blurQuality = BlurQualityType::Low;
  float blurSpread = 1.0f;
  std::int32_t blurIterations = 1;

  bool dirty = true;

 private:
  template <class T>
  void Store(T& field, T value) {
    field = value;
    dirty = true;
  }
};

}  // namespace Vitrel
