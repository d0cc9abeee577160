#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/cubemap.h"
#include "engine/assets/render_texture.h"
#include "engine/canvas/image.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math/color.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"

namespace Halcyra {

// Shows a 3D object on a raw image: a camera of its own renders the object, alone on its layer, with
// its own lighting into a render texture the image shows. Dragging turns the object about world up.
class UI3DDisplay : public engine::Behaviour, public engine::DragHandler {
  ENGINE_OBJECT(UI3DDisplay, engine::Behaviour)

 public:
  // Logs an error and changes nothing without an object or a camera, or with a layer outside 0..31.
  void Display(engine::GameObject* displayObject, engine::Camera* displayCamera);
  void OnDrag(const engine::PointerEventData& event) override;
  const std::shared_ptr<engine::RenderTexture>& renderTexture() const { return renderTexture_; }

  // Saved fields.
  engine::Ref<engine::RawImage> displayImage;
  std::int32_t resolutionX = 512;
  std::int32_t resolutionY = 512;
  std::int32_t displayLayer = 0;
  float dragSpeed = 10.0f;
  engine::AmbientMode ambientMode = engine::AmbientMode::Skybox;
  float ambientIntensity = 1.0f;
  engine::Color ambientLight;
  engine::Color ambientSkyColor;
  engine::Color ambientEquatorColor;
  engine::Color ambientGroundColor;
  std::shared_ptr<engine::Cubemap> customReflection;
  bool fog = false;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Light(engine::Camera& camera) const;

  std::shared_ptr<engine::RenderTexture> renderTexture_;
  engine::Ref<engine::GameObject> displayObject_;
  engine::Ref<engine::Camera> displayCamera_;
};

}  // namespace Halcyra
