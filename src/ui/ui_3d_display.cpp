/*
 * Renders a 3D object into a temporary render texture and shows it on a raw image in the UI. Awake
 * hides the image until Display has something to show. Display checks its arguments, sets up the
 * camera's lighting and output, moves the object to the display layer and puts object and camera
 * under this component. The texture is made by the first Display that passes the checks, reused by
 * later ones and released in OnDestroy. OnDrag turns the object that was displayed last.
 */
#include "ui/ui_3d_display.h"

#include <string>

#include "engine/core/console.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/component_extensions.h"
#include "render/camera_env_lighting.h"

namespace Halcyra {

namespace {

void DescribeUI3DDisplay(engine::TypeBuilder<UI3DDisplay>& type) {
  type.Field("displayImage", &UI3DDisplay::displayImage)
      .Field("resolutionX", &UI3DDisplay::resolutionX)
      .Field("resolutionY", &UI3DDisplay::resolutionY)
      .Field("displayLayer", &UI3DDisplay::displayLayer)
      .Field("dragSpeed", &UI3DDisplay::dragSpeed)
      .Field("ambientMode", &UI3DDisplay::ambientMode)
      .Field("ambientIntensity", &UI3DDisplay::ambientIntensity)
      .Field("ambientLight", &UI3DDisplay::ambientLight)
      .Field("ambientSkyColor", &UI3DDisplay::ambientSkyColor)
      .Field("ambientEquatorColor", &UI3DDisplay::ambientEquatorColor)
      .Field("ambientGroundColor", &UI3DDisplay::ambientGroundColor)
      .Field("customReflection", &UI3DDisplay::customReflection)
      .Field("fog", &UI3DDisplay::fog);
}

constexpr int kDepthBits = 16;

}  // namespace

ENGINE_DEFINE_TYPE(UI3DDisplay, "Halcyra.UI3DDisplay", &DescribeUI3DDisplay)

void UI3DDisplay::Awake() {
  if (!displayImage) displayImage = GetComponent<engine::RawImage>();
  if (displayImage) displayImage->set_enabled(false);
}

void UI3DDisplay::OnDestroy() {
  // The texture was obtained with GetTemporary, so it is handed back with ReleaseTemporary before
  // the reference is dropped.
  if (renderTexture_) engine::RenderTexture::ReleaseTemporary(renderTexture_.get());
  renderTexture_.reset();
}

void UI3DDisplay::Display(engine::GameObject* displayObject, engine::Camera* displayCamera) {
  if (!displayObject || !displayCamera) {
    engine::Debug::LogError("UI3DDisplay::Display error!displayObject or displayCamera is null", this);
    return;
  }
  // The layer becomes a bit position in a 32-bit mask below, and a shift outside 0..31 would be
  // undefined.
  if (displayLayer < 0 || displayLayer > 31) {
    engine::Debug::LogError(
        "UI3DDisplay::Display error!displayLayer out of range:" + std::to_string(displayLayer), this);
    return;
  }
  displayObject_ = displayObject;
  displayCamera_ = displayCamera;
  Light(*displayCamera);
  // The resolution fields count only when the texture is first made; changing them later does not
  // resize it.
  if (!renderTexture_) {
    renderTexture_ = engine::RenderTexture::GetTemporary(resolutionX, resolutionY, kDepthBits,
                                                         engine::RenderTextureFormat::ARGB32);
  }
  if (displayImage) displayImage->set_texture(renderTexture_);
  displayCamera->set_targetTexture(renderTexture_);
  // Layer 5 gives the mask 32, so the camera draws that layer alone. The 1 is unsigned so that
  // layer 31 can be shifted into the top bit.
  displayCamera->cullingMask = static_cast<std::int32_t>(1u << displayLayer);
  // Children are moved too, since the camera's mask would leave out any part of the object still
  // on another layer.
  GameObjectExtensions::SetLayerRecursively(*displayObject, displayLayer);
  displayCamera->set_enabled(true);
  displayCamera->gameObject()->SetActive(true);
  if (displayImage) displayImage->set_enabled(true);
  displayObject->transform()->SetParent(transform(), true);
  displayCamera->transform()->SetParent(transform(), true);
}

void UI3DDisplay::Light(engine::Camera& camera) const {
  auto* lighting = camera.GetComponent<CameraEnvLighting>();
  // An existing lighting component is reused, so showing something again with the same camera does
  // not add a second one.
  if (!lighting) lighting = camera.gameObject()->AddComponent<CameraEnvLighting>();
  lighting->set_AmbientMode(ambientMode);
  lighting->set_AmbientIntensity(ambientIntensity);
  lighting->set_AmbientLight(ambientLight);
  lighting->set_AmbientSkyColor(ambientSkyColor);
  lighting->set_AmbientEquatorColor(ambientEquatorColor);
  lighting->set_AmbientGroundColor(ambientGroundColor);
  lighting->set_CustomReflection(customReflection);
  lighting->set_Fog(fog);
}

void UI3DDisplay::OnDrag(const engine::PointerEventData& event) {
  engine::GameObject* shown = displayObject_.get();
  if (!shown || dragSpeed <= 0.0f) return;
  // With dragSpeed 10, a frame of 0.02 s and a horizontal drag of 50, this is 0.02 * 10 * 50 = 10
  // degrees, applied below as -10.
  const auto degrees = static_cast<float>(engine::Time::deltaTime()) * dragSpeed * event.delta.x;
  engine::Transform* turned = shown->transform();
  // The new turn is multiplied on the left, so it goes about the world's up axis even when the
  // object is already tilted.
  turned->set_rotation(engine::Quaternion::AngleAxis(-degrees, engine::Vector3::up) * turned->rotation());
}

}  // namespace Halcyra
