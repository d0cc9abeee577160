#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "foundation/mono_singleton.h"

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// The component singleton that knows the widget UI's camera and root, and holds the UI screen scale
// that other code reads. So far the scale, the UI camera's transform and the root; the rest of the
// manager comes later.
class PanelManager : public MonoSingleton<PanelManager> {
  ENGINE_OBJECT(PanelManager, Vesk::MonoSingleton<PanelManager>)

 public:
  static constexpr const char* kGuiCameraTag = "GuiCamera";

  // Saved field: the UI camera.
  engine::Ref<engine::Camera> uiCamera;
  // The UI screen scale.
  float s_ScreenScale = 1.0f;

  // The transform screens are parented under: the UI camera's, else that of the first object tagged
  // "GuiCamera", found once and kept; none when neither exists.
  engine::Transform* Parent();
  // The UI root, the parent of Parent; none without one.
  engine::Transform* Root();

  // The scale of the manager, or 1 when there is none.
  static float GetScreenScale();

  static void Register(luabind::ClassRegistry& registry);

 protected:
  void OnDestroy() override;

 private:
  engine::Ref<engine::Transform> parent;
};

}  // namespace Vesk
