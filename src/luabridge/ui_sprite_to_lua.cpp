/*
 * Gives Lua scripts access to a sprite's name, fill, type, depth and size through an integer
 * component handle. Setters look the handle up with GetCom and quietly skip a handle that names no
 * sprite, while getters go through Sprite and fail the call, since they have a value to return.
 * Values that need converting are converted before the lookup.
 */
#include "luabridge/ui_sprite_to_lua.h"

#include "luabind/class_registry.h"
#include "luabridge/widget_values.h"

namespace BrumelFramework {

namespace {

widgets::UISprite& Sprite(int32_t comHandle, const char* operation) {
  return UISpriteToLua::RequireCom(comHandle, "UISpriteToLua", operation);
}

}  // namespace

void UISpriteToLua::SetSpriteName(int32_t comHandle, const std::string& spriteName) {
  if (widgets::UISprite* sprite = GetCom(comHandle)) sprite->set_spriteName(spriteName);
}

std::string UISpriteToLua::GetSpriteName(int32_t comHandle) {
  return Sprite(comHandle, "GetSpriteName").spriteName();
}

void UISpriteToLua::SetFillAmount(int32_t comHandle, float fillAmount) {
  // Done ahead of the lookup, so the amount is checked in the same way whether or not the handle
  // names a sprite.
  const float amount = FiniteFill(fillAmount);
  if (widgets::UISprite* sprite = GetCom(comHandle)) sprite->set_fillAmount(amount);
}

float UISpriteToLua::GetFillAmount(int32_t comHandle) {
  return Sprite(comHandle, "GetFillAmount").fillAmount();
}

// Returns the width. Scripts must use the name exactly as it is registered below.
int32_t UISpriteToLua::GetSpriteWith(int32_t comHandle) { return Sprite(comHandle, "GetSpriteWith").width(); }

int32_t UISpriteToLua::GetSpriteHeight(int32_t comHandle) {
  return Sprite(comHandle, "GetSpriteHeight").height();
}

void UISpriteToLua::SetSpriteWidthAndHeight(int32_t comHandle, engine::Vector2 size) {
  // Both sides are converted before either is set, so a conversion that failed could not leave the
  // sprite with only its width changed.
  const int32_t width = TruncatedPixels(size.x);
  const int32_t height = TruncatedPixels(size.y);
  widgets::UISprite* sprite = GetCom(comHandle);
  if (!sprite) return;
  sprite->set_width(width);
  sprite->set_height(height);
}

void UISpriteToLua::SetSpriteType(int32_t comHandle, int32_t type) {
  // The number goes to the sprite as it is; no mapping or range test is made here.
  if (widgets::UISprite* sprite = GetCom(comHandle)) sprite->set_type(type);
}

void UISpriteToLua::SetSpriteDepth(int32_t comHandle, int32_t depth) {
  if (widgets::UISprite* sprite = GetCom(comHandle)) sprite->set_depth(depth);
}

void UISpriteToLua::SetSpriteWidth(int32_t comHandle, int32_t width) {
  if (widgets::UISprite* sprite = GetCom(comHandle)) sprite->set_width(width);
}

void UISpriteToLua::Register(luabind::ClassRegistry& registry) {
  using S = UISpriteToLua;
  registry.StaticClass("BrumelFramework.UISpriteToLua")
      .Function("SetSpriteName", &S::SetSpriteName)
      .Function("GetSpriteName", &S::GetSpriteName)
      .Function("SetFillAmount", &S::SetFillAmount)
      .Function("GetFillAmount", &S::GetFillAmount)
      .Function("GetSpriteWith", &S::GetSpriteWith)
      .Function("GetSpriteHeight", &S::GetSpriteHeight)
      .Function("SetSpriteWidthAndHeight", &S::SetSpriteWidthAndHeight)
      .Function("SetSpriteType", &S::SetSpriteType)
      .Function("SetSpriteDepth", &S::SetSpriteDepth)
      .Function("SetSpriteWidth", &S::SetSpriteWidth);
}

namespace {

// Runs once during static initialisation, so the functions are registered without an explicit call
// from elsewhere.
const bool kRegistered = [] {
  UISpriteToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
