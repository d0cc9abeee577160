#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math/color.h"
#include "luabridge/component_to_lua.h"
#include "widgets/ui_label.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// Scripts drive labels by component handle. SetText does nothing for a handle naming no label; every
// other operation fails the call.
class UILabelToLua : public ComponentToLua<widgets::UILabel> {
 public:
  static void SetText(int32_t comHandle, const std::string& str);
  static std::string GetText(int32_t comHandle);
  static void SetTextAlpha(int32_t comHandle, float alpha);
  static void SetTextColor(int32_t comHandle, engine::Color color);
  static engine::Color GetTextColor(int32_t comHandle);
  static void SetFontSize(int32_t comHandle, int32_t size);
  static int32_t GetFontSize(int32_t comHandle);
  static void SetEffectColor(int32_t comHandle, engine::Color color);
  static engine::Color GetEffectColor(int32_t comHandle);
  // The width in pixels, as GetWidth.
  static int32_t GetLength(int32_t comHandle);
  static int32_t GetWidth(int32_t comHandle);
  static int32_t GetSpacingY(int32_t comHandle);
  static void SetSpacingY(int32_t comHandle, int32_t spacingY);
  static void SetSpacingX(int32_t comHandle, int32_t spacingX);
  // The top colour, then the bottom colour, then the gradient on or off.
  static void SetGradientColor(int32_t comHandle, engine::Color top, engine::Color bottom, bool apply);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
