#include "render/camera_env_lighting.h"

namespace Halcyra {

namespace {

using engine::RenderSettings;

void DescribeCameraEnvLighting(engine::TypeBuilder<CameraEnvLighting>& type) {
  type.Field("ambientMode", &CameraEnvLighting::ambientMode)
      .Field("ambientIntensity", &CameraEnvLighting::ambientIntensity)
      .Field("ambientLight", &CameraEnvLighting::ambientLight)
      .Field("ambientSkyColor", &CameraEnvLighting::ambientSkyColor)
      .Field("ambientEquatorColor", &CameraEnvLighting::ambientEquatorColor)
      .Field("ambientGroundColor", &CameraEnvLighting::ambientGroundColor)
      .Field("customReflection", &CameraEnvLighting::customReflection)
      .Field("fog", &CameraEnvLighting::fog);
}

}  // namespace

ENGINE_DEFINE_TYPE(CameraEnvLighting, "Halcyra.CameraEnvLighting", &DescribeCameraEnvLighting)

void CameraEnvLighting::OnPreRender() {
  savedAmbientMode = RenderSettings::ambientMode();
  savedAmbientIntensity = RenderSettings::ambientIntensity();
  savedAmbientLight = RenderSettings::ambientLight();
  savedAmbientSkyColor = RenderSettings::ambientSkyColor();
  savedAmbientEquatorColor = RenderSettings::ambientEquatorColor();
  savedAmbientGroundColor = RenderSettings::ambientGroundColor();
  savedCustomReflection = RenderSettings::customReflection();
  savedFog = RenderSettings::fog();
  RenderSettings::set_ambientMode(ambientMode);
  RenderSettings::set_ambientIntensity(ambientIntensity);
  RenderSettings::set_ambientLight(ambientLight);
  RenderSettings::set_ambientSkyColor(ambientSkyColor);
  RenderSettings::set_ambientEquatorColor(ambientEquatorColor);
  RenderSettings::set_ambientGroundColor(ambientGroundColor);
  RenderSettings::set_customReflection(customReflection);
  RenderSettings::set_fog(fog);
  applied = true;
}

void CameraEnvLighting::OnPostRender() {
  if (!applied) return;
  applied = false;
  RenderSettings::set_ambientMode(savedAmbientMode);
  RenderSettings::set_ambientIntensity(savedAmbientIntensity);
  RenderSettings::set_ambientLight(savedAmbientLight);
  RenderSettings::set_ambientSkyColor(savedAmbientSkyColor);
  RenderSettings::set_ambientEquatorColor(savedAmbientEquatorColor);
  RenderSettings::set_ambientGroundColor(savedAmbientGroundColor);
  RenderSettings::set_customReflection(savedCustomReflection);
  RenderSettings::set_fog(savedFog);
  savedCustomReflection.reset();
}

}  // namespace Halcyra
