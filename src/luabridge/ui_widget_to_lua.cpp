/*
 * Publishes two Lua facades: one for the size, depth, alpha and anchors of widgets in general, the
 * other for the colour and pixel fit of picture widgets. Both turn a component handle into a
 * widget reference, failing the call when there is none, and then forward to the widget. Anchoring
 * also resolves an object handle through the shared object pool to find the transform to follow.
 * Both classes are registered during static initialisation.
 */
#include "luabridge/ui_widget_to_lua.h"

#include "engine/core/game_object.h"
#include "luabind/class_registry.h"
#include "luabridge/lua_object_pool.h"
#include "luabridge/widget_values.h"

namespace BrumelFramework {

namespace {

using widgets::AnchorSide;

// Supplies this facade's name for the failure text; Sprite does the same for the picture facade,
// so a script error shows which class was called.
widgets::UIWidget& Widget(int32_t comHandle, const char* operation) {
  return UIWidgetToLua::RequireCom(comHandle, "UIWidgetToLua", operation);
}

widgets::UIBasicSprite& Sprite(int32_t comHandle, const char* operation) {
  return UIBasicSpriteToLua::RequireCom(comHandle, "UIBasicSpriteToLua", operation);
}

// The transform of the object handle, through the pool's lookup (which reports an empty slot).
engine::Transform* TargetOf(int32_t objHandle) {
  // An object that cannot be found becomes a null transform. SetAnchor and SetAnchorWithData pass
  // that null on, while SetSingleAnchor rejects it.
  engine::GameObject* object = LuaObjectPool::singleton().GetGameObject(objHandle);
  return object ? object->transform() : nullptr;
}

}  // namespace

void UIWidgetToLua::SetDepth(int32_t comHandle, int32_t depth) {
  Widget(comHandle, "SetDepth").set_depth(depth);
}

int32_t UIWidgetToLua::GetDepth(int32_t comHandle) { return Widget(comHandle, "GetDepth").depth(); }

void UIWidgetToLua::SetWidth(int32_t comHandle, int32_t width) {
  Widget(comHandle, "SetWidth").set_width(width);
}

int32_t UIWidgetToLua::GetWidth(int32_t comHandle) { return Widget(comHandle, "GetWidth").width(); }

void UIWidgetToLua::SetHeight(int32_t comHandle, int32_t height) {
  Widget(comHandle, "SetHeight").set_height(height);
}

int32_t UIWidgetToLua::GetHeight(int32_t comHandle) { return Widget(comHandle, "GetHeight").height(); }

// Converts both numbers before resolving the handle, so (120.9, 40.2) becomes 120 x 40. The two
// setters run one after the other, so the widget briefly has the new width with the old height.
void UIWidgetToLua::SetSize(int32_t comHandle, engine::Vector2 size) {
  const int32_t width = TruncatedPixels(size.x);
  const int32_t height = TruncatedPixels(size.y);
  widgets::UIWidget& widget = Widget(comHandle, "SetSize");
  widget.set_width(width);
  widget.set_height(height);
}

engine::Vector2 UIWidgetToLua::GetSize(int32_t comHandle) {
  const widgets::UIWidget& widget = Widget(comHandle, "GetSize");
  return {static_cast<float>(widget.width()), static_cast<float>(widget.height())};
}

void UIWidgetToLua::SetAlpha(int32_t comHandle, float alpha) {
  Widget(comHandle, "SetAlpha").set_alpha(alpha);
}

void UIWidgetToLua::SetAnchor(int32_t comHandle, int32_t objHandle) {
  // The widget is resolved first, so a bad component handle fails the call before the object pool
  // is consulted.
  widgets::UIWidget& widget = Widget(comHandle, "SetAnchor");
  widget.SetAnchor(TargetOf(objHandle));
}

// The offsets run left, bottom, right, top, which differs from the dir numbering of
// SetSingleAnchor (left, right, bottom, top).
void UIWidgetToLua::SetAnchorWithData(int32_t comHandle, int32_t objHandle, int32_t left, int32_t bottom,
                                      int32_t right, int32_t top) {
  widgets::UIWidget& widget = Widget(comHandle, "SetAnchorWithData");
  widget.SetAnchor(TargetOf(objHandle), left, bottom, right, top);
}

void UIWidgetToLua::SetSingleAnchor(int32_t comHandle, int32_t objHandle, int32_t dir, float relative,
                                    float absolute) {
  const int32_t pixels = RoundedPixels(absolute);
  // GetCom, unlike Widget, does not fail the call here, which leaves room for the dir check to
  // come first.
  widgets::UIWidget* widget = GetCom(comHandle);
  // Looked up ahead of the dir check, so the pool reports an empty slot even when dir turns out to
  // be ignored.
  engine::Transform* target = TargetOf(objHandle);
  // The order is the script's dir numbering shifted down by one: dir 3 reads index 2, Bottom.
  // Reordering the entries would change what existing scripts anchor.
  static constexpr AnchorSide kSides[] = {AnchorSide::Left, AnchorSide::Right, AnchorSide::Bottom,
                                          AnchorSide::Top};
  // Must stay ahead of the two failures below, so that an unknown dir is ignored even with bad
  // handles; it also keeps the table index within 0 to 3.
  if (dir < 1 || dir > 4) return;
  // The lookup is repeated through Widget for its failure: with no component found, it raises the
  // same error as the other operations.
  if (!widget) widget = &Widget(comHandle, "SetSingleAnchor");
  if (!target) ThrowNoObject(objHandle, "UIWidgetToLua", "SetSingleAnchor");
  widget->SetAnchor(kSides[dir - 1], target, relative, pixels);
}

void UIWidgetToLua::Register(luabind::ClassRegistry& registry) {
  using W = UIWidgetToLua;
  registry.StaticClass("BrumelFramework.UIWidgetToLua")
      .Function("SetDepth", &W::SetDepth)
      .Function("GetDepth", &W::GetDepth)
      .Function("SetWidth", &W::SetWidth)
      .Function("GetWidth", &W::GetWidth)
      .Function("SetHeight", &W::SetHeight)
      .Function("GetHeight", &W::GetHeight)
      .Function("SetSize", &W::SetSize)
      .Function("GetSize", &W::GetSize)
      .Function("SetAlpha", &W::SetAlpha)
      .Function("SetAnchor", &W::SetAnchor)
      .Function("SetAnchorWithData", &W::SetAnchorWithData)
      .Function("SetSingleAnchor", &W::SetSingleAnchor);
}

void UIBasicSpriteToLua::MakePixelPerfect(int32_t comHandle) {
  Sprite(comHandle, "MakePixelPerfect").MakePixelPerfect();
}

// Overwrites the tint without saving it; MakeGaryToNormal then sets white, so a colour given by
// ChangeBasicSpriteColor has to be set again.
void UIBasicSpriteToLua::MakeNormalToGary(int32_t comHandle) {
  Sprite(comHandle, "MakeNormalToGary").set_color(engine::Color::black);
}

void UIBasicSpriteToLua::MakeGaryToNormal(int32_t comHandle) {
  Sprite(comHandle, "MakeGaryToNormal").set_color(engine::Color::white);
}

// Scales each channel by 1/255 without clamping: (255, 128, 0) becomes about (1, 0.502, 0), and
// 510 would be passed on as 2.
void UIBasicSpriteToLua::ChangeBasicSpriteColor(int32_t comHandle, engine::Vector3 color) {
  Sprite(comHandle, "ChangeBasicSpriteColor")
      .set_color({color.x / 255.0f, color.y / 255.0f, color.z / 255.0f, 1.0f});
}

void UIBasicSpriteToLua::Register(luabind::ClassRegistry& registry) {
  using B = UIBasicSpriteToLua;
  registry.StaticClass("BrumelFramework.UIBasicSpriteToLua")
      .Function("MakePixelPerfect", &B::MakePixelPerfect)
      .Function("MakeNormalToGary", &B::MakeNormalToGary)
      .Function("MakeGaryToNormal", &B::MakeGaryToNormal)
      .Function("ChangeBasicSpriteColor", &B::ChangeBasicSpriteColor);
}

namespace {

// Registers both facades as a side effect of initialising the constant.
const bool kRegistered = [] {
  UIWidgetToLua::Register(luabind::ClassRegistry::Instance());
  UIBasicSpriteToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
