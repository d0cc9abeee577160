#pragma once

#include <string_view>

#include "engine/core/math/vector2.h"
#include "engine/gui/gui_content.h"
#include "engine/gui/gui_style.h"

namespace engine {

// The headless host has no fonts, so texts are measured with a fixed metric: every character
// (UTF-8 code point) is half the font size wide and every line is 1.25 times the font size high.
// Rich-text tags of a rich-text style take no room. An empty text is one line high and has no width.
class GUITextMetric {
 public:
  static float CharacterWidth(int fontSize) { return fontSize * 0.5f; }
  static float LineHeight(int fontSize) { return fontSize * 1.25f; }
  static Vector2 TextSize(std::string_view text, int fontSize, bool richText);

  // The room the content needs inside the style, padding included; a fixed width or height of the
  // style replaces the measured one. A style's font size 0 stands for skinFontSize.
  static Vector2 CalcSize(const GUIStyle& style, const GUIContent& content, int skinFontSize);
};

}  // namespace engine
