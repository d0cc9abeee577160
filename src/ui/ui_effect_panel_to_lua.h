#pragma once

#include <cstdint>

#include "luabridge/component_to_lua.h"
#include "ui/ui_effect_panel.h"

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// The scripts' hold on an effect panel's settings, by component handle. A handle that names no effect
// panel does nothing; the getters then give 0. Flags cross as 1 and 0.
class UIEffectPanelToLua : public BrumelFramework::ComponentToLua<UIEffectPanel> {
 public:
  // A new handle for the object holding the panel followed, or 0 without one.
  static int32_t GetPanelObj(int32_t effHandle);
  // Follows the panel on that object (none when it has no panel).
  static void SetPanelObj(int32_t effHandle, int32_t panelObjHandle);
  static int32_t GetLayerType(int32_t effHandle);
  static void SetLayerType(int32_t effHandle, int32_t type);
  static int32_t GetRenderQueueOffset(int32_t effHandle);
  static void SetRenderQueueOffset(int32_t effHandle, int32_t offset);
  static int32_t GetAddQueueFlag(int32_t effHandle);
  static void SetAddQueueFlag(int32_t effHandle, int32_t flag);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace Vesk
