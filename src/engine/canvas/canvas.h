#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a canvas UI tree. An overlay canvas is the screen: the canvas pass keeps it centred on
// the screen, unrotated, at scale 1 and the screen's size, so its space is screen pixels. The other
// modes are placed by their transform and seen through the world camera.
class Canvas : public Behaviour {
  ENGINE_OBJECT(Canvas, Behaviour)

 public:
  // The camera pointer events go through: none for an overlay canvas.
  Camera* eventCamera() const;
  RectTransform* rectTransform() const;
  // The nearest canvas at or above the component's object, or none.
  static Canvas* Of(const Component& component);

  // Puts an overlay canvas over the screen; other modes stay as they are.
  void PlaceOnScreen();

  // Saved fields.
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
