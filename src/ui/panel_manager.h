#pragma once

#include "foundation/mono_singleton.h"

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// The component singleton of the UI root, holding the UI screen scale that other code reads. So far
// only the scale; the rest of the manager comes later.
class PanelManager : public MonoSingleton<PanelManager> {
  ENGINE_OBJECT(PanelManager, Vesk::MonoSingleton<PanelManager>)

 public:
  // The UI screen scale.
  float s_ScreenScale = 1.0f;

  // The scale of the manager, or 1 when there is none.
  static float GetScreenScale();

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace Vesk
