#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math/vector2.h"
#include "luabridge/component_to_lua.h"
#include "widgets/ui_sprite.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// Scripts drive atlas sprites by component handle. The setters do nothing for a handle naming no
// sprite; the getters fail the call.
class UISpriteToLua : public ComponentToLua<widgets::UISprite> {
 public:
  static void SetSpriteName(int32_t comHandle, const std::string& spriteName);
  static std::string GetSpriteName(int32_t comHandle);
  static void SetFillAmount(int32_t comHandle, float fillAmount);
  static float GetFillAmount(int32_t comHandle);
  static int32_t GetSpriteWith(int32_t comHandle);
  static int32_t GetSpriteHeight(int32_t comHandle);
  // The width, then the height, each truncated toward zero.
  static void SetSpriteWidthAndHeight(int32_t comHandle, engine::Vector2 size);
  // The sprite type number, stored as given.
  static void SetSpriteType(int32_t comHandle, int32_t type);
  static void SetSpriteDepth(int32_t comHandle, int32_t depth);
  static void SetSpriteWidth(int32_t comHandle, int32_t width);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
