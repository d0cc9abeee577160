#pragma once

#include <cstdint>

#include "engine/core/math/vector2.h"
#include "luabridge/component_to_lua.h"
#include "widgets/ui_panel.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// Scripts drive panels by component handle. Every operation fails the call when the handle names no
// panel.
class UIPanelToLua : public ComponentToLua<widgets::UIPanel> {
 public:
  static void SetDepth(int32_t comHandle, int32_t depth);
  static int32_t GetDepth(int32_t comHandle);
  static void SetClipOffset(int32_t comHandle, engine::Vector2 pos);
  static float GetClipX(int32_t comHandle);
  static float GetClipY(int32_t comHandle);
  // The clip region's width, height or both; its centre and the other side stay.
  static void SetWidth(int32_t comHandle, float Width);
  static void SetHeight(int32_t comHandle, float Height);
  static void SetWidthAndHeight(int32_t comHandle, float Width, float Height);
  // The size the panel shows: its clip region's when it clips, else the screen's.
  static float GetWidth(int32_t comHandle);
  static float GetHeight(int32_t comHandle);
  static void SetAlpha(int32_t comHandle, float alpha);
  // Rebuilds what the panel draws now.
  static void Refresh(int32_t comHandle);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
