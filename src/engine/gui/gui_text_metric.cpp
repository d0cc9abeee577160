/*
 * Measures content by counting. TextSize walks the bytes once and turns the widest line and the
 * number of lines into a size; CalcSize joins that with the image, then adds the padding or puts
 * in the style's fixed size, each axis on its own.
 */
#include "engine/gui/gui_text_metric.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Names must match exactly, in lower case. The value after "size=" or "color=" is not checked, so
// "size=x" is a tag too.
bool IsRichTextTag(std::string_view tag) {
  static constexpr std::array<std::string_view, 6> kClosed = {"b", "/b", "i", "/i", "/size", "/color"};
  if (std::find(kClosed.begin(), kClosed.end(), tag) != kClosed.end()) return true;
  return tag.starts_with("size=") || tag.starts_with("color=");
}

// The length of the rich-text tag starting at text[at], or 0 when no tag starts there.
size_t TagLength(std::string_view text, size_t at) {
  if (text[at] != '<') return 0;
  size_t close = text.find('>', at + 1);
  if (close == std::string_view::npos) return 0;
  return IsRichTextTag(text.substr(at + 1, close - at - 1)) ? close - at + 1 : 0;
}

// Bytes of the form 10xxxxxx continue a UTF-8 code point; leaving them out counts a two-byte
// character once.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

Vector2 GUITextMetric::TextSize(std::string_view text, int fontSize, bool richText) {
  size_t lines = 1;
  size_t widest = 0;
  size_t current = 0;
  for (size_t i = 0; i < text.size();) {
    // An unknown tag has length 0 and is counted as text: "<b>ab</b>" is 2 characters wide,
    // "<u>ab" is 5.
    if (size_t tag = richText ? TagLength(text, i) : 0) {
      i += tag;
      continue;
    }
    if (text[i] == '\n') {
      ++lines;
      current = 0;
    } else if (!IsContinuationByte(text[i])) {
      widest = std::max(widest, ++current);
    }
    ++i;
  }
  // At font size 14, "ab\nabc" gives 3 * 7 = 21 wide and 2 * 17.5 = 35 high.
  return {static_cast<float>(widest) * CharacterWidth(fontSize),
          static_cast<float>(lines) * LineHeight(fontSize)};
}

Vector2 GUITextMetric::CalcSize(const GUIStyle& style, const GUIContent& content, int skinFontSize) {
  Vector2 size;
  Vector2 image = content.image ? Vector2(static_cast<float>(content.image->width()),
                                          static_cast<float>(content.image->height()))
                                : Vector2();
  if (style.imageOnly) {
    size = image;
  } else {
    Vector2 text = TextSize(content.text, style.fontSize > 0 ? style.fontSize : skinFontSize, style.richText);
    size = {image.x + text.x, std::max(image.y, text.y)};
  }
  size.x = style.fixedWidth > 0 ? style.fixedWidth : size.x + style.padding.horizontal();
  size.y = style.fixedHeight > 0 ? style.fixedHeight : size.y + style.padding.vertical();
  return size;
}

}  // namespace engine
