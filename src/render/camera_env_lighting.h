#pragma once

#include <memory>
#include <optional>

#include "engine/assets/cubemap.h"
#include "engine/core/behaviour.h"
#include "engine/core/math/color.h"
#include "engine/render/render_hooks.h"
#include "engine/render/render_settings.h"

namespace Halcyra {

// Gives its camera its own ambient lighting, reflection and fog while that camera renders: the
// global render settings are saved and replaced before the camera draws and written back after it,
// so other cameras render with the settings as they were. Setting a property only stores it.
class CameraEnvLighting : public engine::Behaviour, public engine::CameraRenderHooks {
  ENGINE_OBJECT(CameraEnvLighting, engine::Behaviour)

 public:
  engine::AmbientMode AmbientMode() const { return ambientMode; }
  void set_AmbientMode(engine::AmbientMode value) { ambientMode = value; }
  float AmbientIntensity() const { return ambientIntensity; }
  void set_AmbientIntensity(float value) { ambientIntensity = value; }
  engine::Color AmbientLight() const { return ambientLight; }
  void set_AmbientLight(engine::Color value) { ambientLight = value; }
  engine::Color AmbientSkyColor() const { return ambientSkyColor; }
  void set_AmbientSkyColor(engine::Color value) { ambientSkyColor = value; }
  engine::Color AmbientEquatorColor() const { return ambientEquatorColor; }
  void set_AmbientEquatorColor(engine::Color value) { ambientEquatorColor = value; }
  engine::Color AmbientGroundColor() const { return ambientGroundColor; }
  void set_AmbientGroundColor(engine::Color value) { ambientGroundColor = value; }
  const std::shared_ptr<engine::Cubemap>& CustomReflection() const { return customReflection; }
  void set_CustomReflection(std::shared_ptr<engine::Cubemap> value) { customReflection = std::move(value); }
  bool Fog() const { return fog; }
  void set_Fog(bool value) { fog = value; }

  void OnPreRender() override;
  void OnPostRender() override;

  // Saved fields, in this order.
  engine::AmbientMode ambientMode = engine::AmbientMode::Skybox;
  float ambientIntensity = 1.0f;
  engine::Color ambientLight;
  engine::Color ambientSkyColor;
  engine::Color ambientEquatorColor;
  engine::Color ambientGroundColor;
  std::shared_ptr<engine::Cubemap> customReflection;
  bool fog = false;

 private:
  // The global settings while the camera renders; none outside the two steps, so a render that
  // began before the component was enabled writes nothing back.
  std::optional<engine::RenderSettings::State> saved;
};

}  // namespace Halcyra
