#pragma once

#include <cstdint>

#include "luabind/lua_function.h"
#include "luabridge/component_to_lua.h"
#include "widgets/ui_center_on_child.h"
#include "widgets/ui_scroll_view.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// Scripts drive scroll views by component handle. Every operation fails the call when the handle
// names no scroll view; a nil function installs a callback that calls nothing.
class UIScrollViewToLua : public ComponentToLua<widgets::UIScrollView> {
 public:
  // 1 vertical, 2 horizontal; any other number changes nothing.
  static void SetMovement(int32_t comHandle, int32_t type_);
  static void ResetPosition(int32_t comHandle);
  static void DisableSpring(int32_t comHandle);
  // Each replaces the notification with a call of the function.
  static void SetOnDragStarted(int32_t comHandle, const luabind::LuaFunction& function);
  static void SetOnDragFinished(int32_t comHandle, const luabind::LuaFunction& function);
  // 1 momentum, 2 momentum and spring, 3 none; any other number changes nothing.
  static void SetDragEffect(int32_t comHandle, int32_t effect);

  static void Register(luabind::ClassRegistry& registry);
};

// Scripts centre scroll views on their children by component handle. Every operation fails the call
// when the handle names no centre-on-child component.
class UICenterOnChildToLua : public ComponentToLua<widgets::UICenterOnChild> {
 public:
  // Replaces the notification of the end of a centring; nil removes it.
  static void OnFinished(int32_t comHandle, const luabind::LuaFunction& function);
  // The object must exist.
  static void CenterOn(int32_t comHandle, int32_t objHandle);

  static void Register(luabind::ClassRegistry& registry);
};

// Scripts point drag-scroll components at scroll views by component handle. Every operation fails the
// call when the handle names no drag-scroll component.
class UIDragScrollViewToLua : public ComponentToLua<widgets::UIDragScrollView> {
 public:
  // The object must exist; one without a scroll view leaves the component driving none.
  static void SetScrollView(int32_t comHandle, int32_t objHandle);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
