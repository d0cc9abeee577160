/*
 * Fetches the grey material on first need and blits the camera's image through it; SetIntensity
 * and OnRenderImage both go through material(), so whichever runs first triggers the load.
 */
#include "render/camera_gray.h"

#include <algorithm>

#include "assets/asset_manager.h"
#include "engine/core/console.h"
#include "engine/render/graphics.h"

namespace Vesk {

namespace {

void DescribeCameraGray(engine::TypeBuilder<CameraGray>& type) {
  type.Field("intensity", &CameraGray::intensity).Field("materialAssetID", &CameraGray::materialAssetID);
}

}  // namespace

ENGINE_DEFINE_TYPE(CameraGray, "Vesk.CameraGray", &DescribeCameraGray)

engine::Material* CameraGray::material() {
  if (!materialLoaded) {
    // Set before the load, so a failed load is not tried again for every rendered image.
    materialLoaded = true;
    m_material = std::dynamic_pointer_cast<engine::Material>(
        Halcyra::AssetManager::LoadObjectSync(materialAssetID, engine::Material::StaticType()));
    if (m_material) {
      m_material->set_hideFlags(engine::HideFlags::DontSave);
    } else {
      engine::Debug::LogError("CameraGray: the grey material " + materialAssetID.ToString() +
                                  " is missing or is not a material; the image stays as it is",
                              this);
    }
  }
  return m_material.get();
}

void CameraGray::SetIntensity(float value) {
  intensity = std::clamp(value, 0.0f, 1.0f);
  // The clamped field is what reaches the shader: a value of 1.7 is written as 1.0.
  if (engine::Material* grey = material()) grey->SetFloat(kIntensityProperty, intensity);
}

void CameraGray::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
  engine::Graphics::Blit(source, destination, material());
}

}  // namespace Vesk
