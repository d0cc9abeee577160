#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/vector2.h"

namespace widgets {

struct TextPrintSettings {
  int32_t fontSize = 16;
  int32_t spacingX = 0;
  int32_t spacingY = 0;
  // Markup tags (docs/content-format.md) print nothing.
  bool encoding = true;
  // Lines wrap to this width; 0 or less: they never wrap.
  int32_t wrapWidth = 0;

  bool operator==(const TextPrintSettings&) const = default;
};

// Where a text's characters land, in a space whose origin is the top-left corner of the text area, with
// y growing upwards (later lines have smaller y).
struct PrintedText {
  // The UTF-16 index of each printed character, in order. Line breaks, control characters and markup
  // tags print nothing; spaces print, except the one a line wrapped at.
  std::vector<int32_t> indices;
  // Two points per printed character: its lower-left corner, then its upper-right corner.
  std::vector<engine::Vector2> points;
  // The widest line's width and the height of all lines.
  engine::Vector2 size;
  int32_t lineCount = 0;
};

// The widget package's deterministic text printer. A character below U+1100 is ceil(fontSize / 2)
// wide, any other fontSize; each advances its width plus spacingX. A line is fontSize high, and lines
// stand fontSize + spacingY apart. Wrapping breaks a line that would run past the width at its last
// space (which then prints nothing), between two wide characters (U+1100 and above), or, in a word
// longer than a line, before the character that does not fit; a line holds at least one character.
class UITextPrinter {
 public:
  static PrintedText Print(std::string_view text, const TextPrintSettings& settings);
  static engine::Vector2 CalculatePrintedSize(std::string_view text, const TextPrintSettings& settings);
  // The text with a line break at every place the printer wraps it, the space of a wrap replaced.
  static std::string WrapText(std::string_view text, const TextPrintSettings& settings);
  // The length in UTF-16 code units of the markup tag starting at index, 0 when none starts there.
  static size_t ParseSymbol(std::u16string_view text, size_t index);
};

}  // namespace widgets
