#pragma once

#include <cstdint>
#include <tuple>

#include "engine/assets/texture2d.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "luabridge/component_to_lua.h"
#include "widgets/ui_texture.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// Scripts drive texture widgets by component handle. SetMainTexture does nothing for a handle naming
// no texture widget; every other operation fails the call.
class UITextureToLua : public ComponentToLua<widgets::UITexture> {
 public:
  // nil removes the texture.
  static void SetMainTexture(int32_t comHandle, engine::Texture* texture);
  static engine::Texture* GetMainTexture(int32_t comHandle);
  // A new 2 x 2 opaque black texture (32-bit ARGB, no mipmaps, point filtering, clamped), uploaded.
  // The engine keeps it as it keeps loaded assets, until an unload of unused assets finds it unheld.
  static engine::Texture2D* CreateMainTexture();
  static void SetAlpha(int32_t comHandle, float alpha);
  // Width and height together, each truncated toward zero.
  static void SetDimensions(int32_t comHandle, engine::Vector2 size);
  static engine::Vector2 GetDimensions(int32_t comHandle);
  static void SetUVRect(int32_t comHandle, float x, float y, float width, float height);
  static std::tuple<float, float, float, float> GetUVRect(int32_t comHandle);
  static void SetUVRectFull(int32_t comHandle, engine::Rect rect);
  static engine::Rect GetUVRectFull(int32_t comHandle);
  static void SetFillAmount(int32_t comHandle, float fillAmount);
  // Opaque black (greyed) when toGray is not 0, else opaque white.
  static void MakeGray(int32_t comHandle, int32_t toGray);
  // 1 top-left to 9 bottom-right; other numbers are kept as given.
  static void SetPivot(int32_t comHandle, int32_t type);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
