#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "foundation/mono_singleton.h"
#include "widgets/ui_font.h"

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// The component singleton that knows the widget UI's camera and root: it hands out the object under
// which screens are parented (to host code and, as a handle, to Lua), keeps the UI screen scale that
// other code reads and applies it to the UI camera, and warms fonts by asking them to render a set of
// characters into their textures. A missing UI camera is not reported.
class PanelManager : public MonoSingleton<PanelManager> {
  ENGINE_OBJECT(PanelManager, Vesk::MonoSingleton<PanelManager>)

 public:
  static constexpr const char* kGuiCameraTag = "GuiCamera";

  // Saved fields: the UI camera, the fonts warmed at start and the characters to warm.
  engine::Ref<engine::Camera> uiCamera;
  std::vector<std::shared_ptr<widgets::UIFont>> cacheChsfonts;
  std::string fontCacheChs;
  // The UI screen scale.
  float s_ScreenScale = 1.0f;

  // The transform screens are parented under: the UI camera's, else that of the first object tagged
  // "GuiCamera", found once and kept; none when neither exists.
  engine::Transform* Parent();
  // The object handle of Parent's object, taken from the handle pool once and again whenever the pool
  // no longer holds that object under it; 0 without a Parent.
  int32_t ParentHandle();
  // The UI root, the parent of Parent; none without one.
  engine::Transform* Root();
  // The x of the root's local scale; 0 without a root.
  float RootScale();

  // The scale of the manager, or 1 when there is none.
  static float GetScreenScale();
  void SetScreenScale(float scale);
  // Sets the UI camera's orthographic size to the screen scale.
  void RefreshUiCameraScale();
  // Asks the font to render fontCacheChs into its texture, unless that is empty; none is skipped.
  void CacheFontCharacters(widgets::UIFont* font);

  static void Register(luabind::ClassRegistry& registry);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Transform> parent;
  int32_t parentHandle = 0;
};

// Warms the dynamic font of a label for scripts.
class PanelManagerToLua {
 public:
  // Nothing unless the handle names a label with a dynamic font and the manager exists.
  static void CacheFontCharactersFromLabel(int32_t comHandle);
};

}  // namespace Vesk
