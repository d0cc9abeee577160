/*
 * Swaps the global render settings for the component's own fields before the render and puts the
 * saved state back after it, with the optional telling whether there is anything to put back.
 */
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
  // The save must come first, since the next statement overwrites the global state.
  saved = RenderSettings::current();
  RenderSettings::set_current({ambientMode, ambientIntensity, ambientLight, ambientSkyColor, ambientEquatorColor,
                               ambientGroundColor, customReflection, fog});
}

void CameraEnvLighting::OnPostRender() {
  if (!saved) return;
  RenderSettings::set_current(std::move(*saved));
  // Moving out of the optional leaves it engaged, so without the reset a later unmatched
  // post-render would write back a moved-from state.
  saved.reset();
}

}  // namespace Halcyra
