/*
 * Connects UI panels to Lua in two forms. The static class works on integer handles, resolved
 * through Panel, and covers depth, clipping, size, alpha and refresh. The panel type itself is
 * also registered, so that scripts holding a panel object can call its sort methods on it. Size is
 * written to the clip region but read from the view size, so the two need not agree.
 */
#include "luabridge/ui_panel_to_lua.h"

#include <optional>

#include "engine/core/math/vector4.h"
#include "luabind/class_registry.h"

namespace BrumelFramework {

namespace {

widgets::UIPanel& Panel(int32_t comHandle, const char* operation) {
  return UIPanelToLua::RequireCom(comHandle, "UIPanelToLua", operation);
}

// Reads the clip region whole, replaces its width and height where given and writes it back whole.
void Resize(int32_t comHandle, const char* operation, std::optional<float> width,
            std::optional<float> height) {
  widgets::UIPanel& panel = Panel(comHandle, operation);
  engine::Vector4 region = panel.baseClipRegion();
  // An optional tells a side that was not given from a side of 0, so SetWidth with 0 really stores
  // a width of 0. With a region of (10, 20, 400, 300), SetWidth(500) writes back (10, 20, 500,
  // 300).
  if (width) region.z = *width;
  if (height) region.w = *height;
  // The region above is a copy, so nothing reaches the panel until this call. Changing both sides
  // costs one write, and the panel is never given the new width with the old height.
  panel.set_baseClipRegion(region);
}

}  // namespace

void UIPanelToLua::SetDepth(int32_t comHandle, int32_t depth) { Panel(comHandle, "SetDepth").depth = depth; }

int32_t UIPanelToLua::GetDepth(int32_t comHandle) { return Panel(comHandle, "GetDepth").depth; }

void UIPanelToLua::SetClipOffset(int32_t comHandle, engine::Vector2 pos) {
  Panel(comHandle, "SetClipOffset").set_clipOffset(pos);
}

float UIPanelToLua::GetClipX(int32_t comHandle) { return Panel(comHandle, "GetClipX").clipOffset().x; }

float UIPanelToLua::GetClipY(int32_t comHandle) { return Panel(comHandle, "GetClipY").clipOffset().y; }

void UIPanelToLua::SetWidth(int32_t comHandle, float Width) {
  Resize(comHandle, "SetWidth", Width, std::nullopt);
}

void UIPanelToLua::SetHeight(int32_t comHandle, float Height) {
  Resize(comHandle, "SetHeight", std::nullopt, Height);
}

void UIPanelToLua::SetWidthAndHeight(int32_t comHandle, float Width, float Height) {
  Resize(comHandle, "SetWidthAndHeight", Width, Height);
}

// Reads back what SetWidth stored only while the panel clips. On a panel that does not clip,
// SetWidth(500) leaves this result at the screen's width.
float UIPanelToLua::GetWidth(int32_t comHandle) { return Panel(comHandle, "GetWidth").viewSize().x; }

float UIPanelToLua::GetHeight(int32_t comHandle) { return Panel(comHandle, "GetHeight").viewSize().y; }

void UIPanelToLua::SetAlpha(int32_t comHandle, float alpha) { Panel(comHandle, "SetAlpha").set_alpha(alpha); }

void UIPanelToLua::Refresh(int32_t comHandle) { Panel(comHandle, "Refresh").Refresh(); }

void UIPanelToLua::Register(luabind::ClassRegistry& registry) {
  using P = UIPanelToLua;
  using widgets::UIPanel;
  // These methods take the panel itself in place of a handle, so they do not pass through
  // RequireCom. Of the three, only removeUISort hands a result back to the script.
  registry.Class<UIPanel>("UIPanel")
      .Component()
      .Method("addUISort", [](UIPanel& panel, engine::Component* entry) { panel.addUISort(entry); })
      .Method("removeUISort",
              [](UIPanel& panel, engine::Component* entry) { return panel.removeUISort(entry); })
      .Method("updateUISort", [](UIPanel& panel) { panel.updateUISort(); });
  registry.StaticClass("BrumelFramework.UIPanelToLua")
      .Function("SetDepth", &P::SetDepth)
      .Function("GetDepth", &P::GetDepth)
      .Function("SetClipOffset", &P::SetClipOffset)
      .Function("GetClipX", &P::GetClipX)
      .Function("GetClipY", &P::GetClipY)
      .Function("SetWidth", &P::SetWidth)
      .Function("SetHeight", &P::SetHeight)
      .Function("SetWidthAndHeight", &P::SetWidthAndHeight)
      .Function("GetWidth", &P::GetWidth)
      .Function("GetHeight", &P::GetHeight)
      .Function("SetAlpha", &P::SetAlpha)
      .Function("Refresh", &P::Refresh);
}

namespace {

const bool kRegistered = [] {
  UIPanelToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
