#pragma once

#include <cstdint>

#include "luabridge/component_to_lua.h"
#include "ui/ui_down_up_view.h"

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// The scripts' hold on a scrolling message list, by component handle; an unknown handle does nothing.
class UIDownUpViewToLua : public BrumelFramework::ComponentToLua<UIDownUpView> {
 public:
  // Appends the item object's transform.
  static void AddItem(int32_t comHandle, int32_t itemHandle);
  static void SetMaxNum(int32_t comHandle, int32_t count);
  static void Clear(int32_t comHandle);
  static void Reposition(int32_t comHandle);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace Vesk
