#pragma once

#include <cstdint>

#include "luabridge/component_to_lua.h"
#include "ui/ui_rich_label.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// Scripts drive rich labels by component handle. Every operation fails the call when the handle names
// no rich label, and PushBackElement when its second handle names no widget.
class UIRichLabelToLua : public ComponentToLua<UIRichLabel> {
 public:
  static void ClearElement(int32_t comHandle);
  static void PushBackElement(int32_t comHandle, int32_t widgetHandle);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
