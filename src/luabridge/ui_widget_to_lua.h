#pragma once

#include <cstdint>

#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "luabridge/component_to_lua.h"
#include "widgets/ui_basic_sprite.h"
#include "widgets/ui_widget.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// Scripts drive any drawn widget (label, sprite, texture) by component handle. Every operation fails
// the call when the handle names no widget.
class UIWidgetToLua : public ComponentToLua<widgets::UIWidget> {
 public:
  static void SetDepth(int32_t comHandle, int32_t depth);
  static int32_t GetDepth(int32_t comHandle);
  static void SetWidth(int32_t comHandle, int32_t width);
  static int32_t GetWidth(int32_t comHandle);
  static void SetHeight(int32_t comHandle, int32_t height);
  static int32_t GetHeight(int32_t comHandle);
  // The width, then the height, each truncated toward zero.
  static void SetSize(int32_t comHandle, engine::Vector2 size);
  static engine::Vector2 GetSize(int32_t comHandle);
  static void SetAlpha(int32_t comHandle, float alpha);
  // All four sides follow the object (its handle resolved through the pool); no object frees them.
  static void SetAnchor(int32_t comHandle, int32_t objHandle);
  // Left and bottom at the object's low edges, right and top at its high edges, with these offsets.
  static void SetAnchorWithData(int32_t comHandle, int32_t objHandle, int32_t left, int32_t bottom,
                                int32_t right, int32_t top);
  // One side (dir 1 left, 2 right, 3 bottom, 4 top; any other does nothing and raises nothing) follows
  // the object, which must exist, with the absolute offset rounded to the nearest pixel.
  static void SetSingleAnchor(int32_t comHandle, int32_t objHandle, int32_t dir, float relative,
                              float absolute);

  static void Register(luabind::ClassRegistry& registry);
};

// Scripts drive the widgets that show a picture (atlas sprites and textures) by component handle.
// Every operation fails the call when the handle names none.
class UIBasicSpriteToLua : public ComponentToLua<widgets::UIBasicSprite> {
 public:
  static void MakePixelPerfect(int32_t comHandle);
  // Opaque black, which shows the sprite greyed.
  static void MakeNormalToGary(int32_t comHandle);
  // Opaque white, the normal look.
  static void MakeGaryToNormal(int32_t comHandle);
  // The colour from channels of 0 to 255, alpha 1.
  static void ChangeBasicSpriteColor(int32_t comHandle, engine::Vector3 color);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
