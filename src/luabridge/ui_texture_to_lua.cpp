/*
 * Exposes texture widgets to Lua as static functions keyed by component handle. A call resolves
 * its handle to a widget, converts script values where needed, and then reads or sets a property
 * on that widget, so no state is kept here between calls. Textures cross the boundary as raw
 * pointers, while widgets receive shared ownership. The functions reach scripts through a
 * registration that runs while the program's static objects are initialised.
 */
#include "luabridge/ui_texture_to_lua.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "luabind/class_registry.h"
#include "luabridge/to_lua_accelerator.h"
#include "luabridge/widget_values.h"

namespace BrumelFramework {

namespace {

// Names the facade and the operation for the failure raised when the handle resolves to no texture
// widget, so callers can use the returned reference without a null check.
widgets::UITexture& Texture(int32_t comHandle, const char* operation) {
  return UITextureToLua::RequireCom(comHandle, "UITextureToLua", operation);
}

// Turns the script's raw pointer back into a share of the existing owner. Building a new
// shared_ptr from the pointer would create a second owner and delete the texture twice. Null, or a
// texture that no shared_ptr owns, gives an empty result, which clears the widget's texture.
std::shared_ptr<engine::Texture> Shared(engine::Texture* texture) {
  if (!texture) return nullptr;
  return std::dynamic_pointer_cast<engine::Texture>(texture->weak_from_this().lock());
}

}  // namespace

void UITextureToLua::SetMainTexture(int32_t comHandle, engine::Texture* texture) {
  if (widgets::UITexture* widget = GetCom(comHandle)) widget->set_mainTexture(Shared(texture));
}

engine::Texture* UITextureToLua::GetMainTexture(int32_t comHandle) {
  // The script gets a bare pointer that does not keep the texture alive; it is null when the
  // widget shows none.
  return Texture(comHandle, "GetMainTexture").mainTexture().get();
}

engine::Texture2D* UITextureToLua::CreateMainTexture() {
  auto texture = std::make_shared<engine::Texture2D>(2, 2, engine::TextureFormat::ARGB32, false);
  texture->set_filterMode(engine::FilterMode::Point);
  texture->set_wrapMode(engine::TextureWrapMode::Clamp);
  // One colour for each pixel: 2 x 2 = 4.
  texture->SetPixels(std::vector<engine::Color>(4, engine::Color::black));
  texture->Apply();
  // Must come before the return: the local shared_ptr ends with this function, and without another
  // owner the returned pointer would dangle.
  engine::Resources::Keep(texture);
  return texture.get();
}

void UITextureToLua::SetAlpha(int32_t comHandle, float alpha) {
  Texture(comHandle, "SetAlpha").set_alpha(alpha);
}

void UITextureToLua::SetDimensions(int32_t comHandle, engine::Vector2 size) {
  // Both numbers are converted before the handle is resolved, so a size of (99.9, 40.2) reaches
  // the widget as 99 x 40 in a single call.
  const int32_t width = TruncatedPixels(size.x);
  const int32_t height = TruncatedPixels(size.y);
  Texture(comHandle, "SetDimensions").SetDimensions(width, height);
}

engine::Vector2 UITextureToLua::GetDimensions(int32_t comHandle) {
  const widgets::UITexture& widget = Texture(comHandle, "GetDimensions");
  return {static_cast<float>(widget.width()), static_cast<float>(widget.height())};
}

void UITextureToLua::SetUVRect(int32_t comHandle, float x, float y, float width, float height) {
  Texture(comHandle, "SetUVRect").set_uvRect({x, y, width, height});
}

std::tuple<float, float, float, float> UITextureToLua::GetUVRect(int32_t comHandle) {
  const engine::Rect& rect = Texture(comHandle, "GetUVRect").uvRect();
  return {rect.x, rect.y, rect.width, rect.height};
}

void UITextureToLua::SetUVRectFull(int32_t comHandle, engine::Rect rect) {
  Texture(comHandle, "SetUVRectFull").set_uvRect(rect);
}

engine::Rect UITextureToLua::GetUVRectFull(int32_t comHandle) {
  return Texture(comHandle, "GetUVRectFull").uvRect();
}

void UITextureToLua::SetFillAmount(int32_t comHandle, float fillAmount) {
  const float amount = FiniteFill(fillAmount);
  Texture(comHandle, "SetFillAmount").set_fillAmount(amount);
}

void UITextureToLua::MakeGray(int32_t comHandle, int32_t toGray) {
  // The previous colour is overwritten, not remembered, so passing 0 later gives white and not an
  // earlier tint.
  Texture(comHandle, "MakeGray")
      .set_color(ToLuaAccelerator::intToBool(toGray) ? engine::Color::black : engine::Color::white);
}

void UITextureToLua::SetPivot(int32_t comHandle, int32_t type) {
  Texture(comHandle, "SetPivot").set_pivot(type);
}

void UITextureToLua::Register(luabind::ClassRegistry& registry) {
  using T = UITextureToLua;
  registry.StaticClass("BrumelFramework.UITextureToLua")
      .Function("SetMainTexture", &T::SetMainTexture)
      .Function("GetMainTexture", &T::GetMainTexture)
      .Function("CreateMainTexture", &T::CreateMainTexture)
      .Function("SetAlpha", &T::SetAlpha)
      .Function("SetDimensions", &T::SetDimensions)
      .Function("GetDimensions", &T::GetDimensions)
      .Function("SetUVRect", &T::SetUVRect)
      .Function("GetUVRect", &T::GetUVRect)
      .Function("SetUVRectFull", &T::SetUVRectFull)
      .Function("GetUVRectFull", &T::GetUVRectFull)
      .Function("SetFillAmount", &T::SetFillAmount)
      .Function("MakeGray", &T::MakeGray)
      .Function("SetPivot", &T::SetPivot);
}

namespace {

// The initialiser exists for its side effect: it registers the class before scripts can look it up
// by name.
const bool kRegistered = [] {
  UITextureToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
