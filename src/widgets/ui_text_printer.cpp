/*
 * Computes where the characters of a text land, using fixed widths derived from the font size
 * instead of font data. LayOut walks the UTF-16 units, skips markup and control characters, and
 * feeds the rest to a LineBuilder, which places glyphs and records where it wrapped. Print turns
 * the glyphs into points and a size, while WrapText uses only the recorded wraps to put line
 * breaks into the text. Glyphs and wraps carry indices into the UTF-16 form of the text, not byte
 * offsets into the UTF-8 input.
 */
#include "widgets/ui_text_printer.h"

#include <algorithm>
#include <cstddef>

#include "base/utf16.h"

namespace widgets {

namespace {

constexpr char32_t kFirstWide = 0x1100;

struct Glyph {
  int32_t index;
  int32_t width;
  bool space;
  bool wide;
  int32_t x = 0;
  int32_t line = 0;
};

// A line break the wrapping inserts before the character at `index`; `replaces` when that character is
// the space the line wrapped at.
struct Wrap {
  int32_t index;
  bool replaces;
};

struct Layout {
  std::vector<Glyph> glyphs;
  std::vector<Wrap> wraps;
  int32_t lineCount = 0;
};

bool IsHex(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The range is not checked here; ParseSymbol compares the length first.
bool AllHex(std::u16string_view text, size_t from, size_t count) {
  for (size_t i = from; i < from + count; ++i) {
    if (!IsHex(text[i])) return false;
  }
  return true;
}

// Lays out the characters line by line, wrapping as the settings say.
class LineBuilder {
 public:
  LineBuilder(const TextPrintSettings& settings, Layout& layout) : settings_(settings), layout_(layout) {}

  // A space that does not fit becomes the line break itself and is not placed. Any other glyph is
  // placed after WrapBefore has made room for it.
  void Add(Glyph glyph) {
    if (Overflows(glyph)) {
      if (glyph.space) {
        layout_.wraps.push_back({glyph.index, true});
        NewLine();
        return;
      }
      WrapBefore(glyph);
    }
    Place(glyph);
  }

  void NewLine() {
    ++line_;
    x_ = 0;
    // The new line starts at the current end of the glyph list, so glyphs that are to move must be
    // taken off the list before this call.
    lineStart_ = layout_.glyphs.size();
  }

  int32_t lineCount() const { return line_ + 1; }

 private:
  bool Overflows(const Glyph& glyph) const {
    // A line without glyphs never overflows, so a width smaller than one character still gives one
    // character per line. x_ already holds the spacing after the previous glyph, but the new
    // glyph's own spacing is not counted: at a width of 24, three glyphs of 8 without spacing fit
    // and the fourth wraps.
    return settings_.wrapWidth > 0 && layout_.glyphs.size() > lineStart_ &&
           x_ + glyph.width > settings_.wrapWidth;
  }

  void Place(Glyph glyph) {
    glyph.x = x_;
    glyph.line = line_;
    x_ += glyph.width + settings_.spacingX;
    layout_.glyphs.push_back(glyph);
  }

  // Moves the end of the line after its last break opportunity onto a new line; without one, or when the
  // glyph still does not fit after the moved word, the glyph starts the new line.
  void WrapBefore(const Glyph& glyph) {
    std::vector<Glyph>& glyphs = layout_.glyphs;
    // Between two wide characters the line may break right before the glyph, so no earlier break
    // is looked for.
    if (!(glyph.wide && glyphs.back().wide)) {
      // Searches backwards and stops before the line's first glyph, so the old line keeps at least
      // one glyph and k - 1 stays on the same line. With a font size of 16 and a width of 32, "ab
      // cd" overflows at d: the space at index 2 is dropped, c moves to x 0 of the next line, and
      // d follows at 8.
      for (size_t k = glyphs.size() - 1; k > lineStart_; --k) {
        if (glyphs[k].space) {
          layout_.wraps.push_back({glyphs[k].index, true});
          // Once the space is erased, k is the position of the first glyph after it, which is
          // where the move must begin.
          glyphs.erase(glyphs.begin() + static_cast<std::ptrdiff_t>(k));
          MoveToNewLine(k);
          break;
        }
        if (glyphs[k].wide && glyphs[k - 1].wide) {
          layout_.wraps.push_back({glyphs[k].index, false});
          MoveToNewLine(k);
          break;
        }
      }
    }
    // Asked again because a move has changed the line. It is still true when no break was found,
    // when the moved part leaves too little room, or when the search was skipped.
    if (Overflows(glyph)) {
      layout_.wraps.push_back({glyph.index, false});
      NewLine();
    }
  }

  void MoveToNewLine(size_t from) {
    std::vector<Glyph> moved(layout_.glyphs.begin() + static_cast<std::ptrdiff_t>(from),
                             layout_.glyphs.end());
    layout_.glyphs.resize(from);
    NewLine();
    for (const Glyph& glyph : moved) Place(glyph);
  }

  const TextPrintSettings& settings_;
  Layout& layout_;
  int32_t line_ = 0;
  int32_t x_ = 0;
  size_t lineStart_ = 0;
};

Layout LayOut(std::u16string_view text, const TextPrintSettings& settings) {
  Layout layout;
  // Empty text has 0 lines; any other text has at least 1, even if it prints nothing.
  if (text.empty()) return layout;
  const int32_t fontSize = std::max(settings.fontSize, 0);
  const int32_t narrow = (fontSize + 1) / 2;
  LineBuilder lines(settings, layout);
  for (size_t i = 0; i < text.size();) {
    const char16_t unit = text[i];
    if (settings.encoding && unit == u'[') {
      // A result of 0 means no tag, and the bracket is then laid out like any other character.
      if (size_t tag = UITextPrinter::ParseSymbol(text, i)) {
        i += tag;
        continue;
      }
    }
    if (unit == u'\n') {
      lines.NewLine();
      ++i;
      continue;
    }
    // A surrogate pair is one wide glyph with the index of its first unit. A surrogate on its own
    // is also wide, as its value lies above kFirstWide.
    const bool pair = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                      text[i + 1] <= 0xDFFF;
    const auto index = static_cast<int32_t>(i);
    i += pair ? 2 : 1;
    // Control characters are skipped only after i has moved on; skipping them earlier would repeat
    // the same unit forever.
    if (unit < 0x20 || unit == 0x7F) continue;
    const bool wide = pair || unit >= kFirstWide;
    lines.Add({index, wide ? fontSize : narrow, unit == u' ', wide});
  }
  layout.lineCount = lines.lineCount();
  return layout;
}

TextPrintSettings Clean(TextPrintSettings settings) {
  settings.fontSize = std::max(settings.fontSize, 0);
  return settings;
}

}  // namespace

PrintedText UITextPrinter::Print(std::string_view text, const TextPrintSettings& given) {
  const TextPrintSettings settings = Clean(given);
  const Layout layout = LayOut(base::Utf8ToUtf16(text), settings);
  PrintedText printed;
  printed.lineCount = layout.lineCount;
  const float fontSize = static_cast<float>(settings.fontSize);
  const float lineHeight = fontSize + static_cast<float>(settings.spacingY);
  float width = 0.0f;
  for (const Glyph& glyph : layout.glyphs) {
    // With a font size of 16 and a spacingY of 4, the second line has its top at -20 and its
    // bottom at -36, matching the height of 36 computed below for two lines.
    const float top = -lineHeight * static_cast<float>(glyph.line);
    const float left = static_cast<float>(glyph.x);
    const float right = left + static_cast<float>(glyph.width);
    printed.indices.push_back(glyph.index);
    printed.points.emplace_back(left, top - fontSize);
    printed.points.emplace_back(right, top);
    width = std::max(width, right);
  }
  const float lines = static_cast<float>(layout.lineCount);
  const float height =
      layout.lineCount > 0 ? lines * fontSize + (lines - 1.0f) * static_cast<float>(settings.spacingY) : 0.0f;
  printed.size = {width, height};
  return printed;
}

engine::Vector2 UITextPrinter::CalculatePrintedSize(std::string_view text,
                                                    const TextPrintSettings& settings) {
  return Print(text, settings).size;
}

std::string UITextPrinter::WrapText(std::string_view text, const TextPrintSettings& settings) {
  const std::u16string units = base::Utf8ToUtf16(text);
  const Layout layout = LayOut(units, Clean(settings));
  // Without wraps the input is returned as it came, with no conversion to UTF-16 and back.
  if (layout.wraps.empty()) return std::string(text);
  std::vector<Wrap> wraps = layout.wraps;
  // The loop below goes through the wraps with a single cursor, so they must be in rising order of
  // index.
  std::sort(wraps.begin(), wraps.end(), [](const Wrap& a, const Wrap& b) { return a.index < b.index; });
  std::u16string wrapped;
  size_t next = 0;
  for (size_t i = 0; i < units.size(); ++i) {
    if (next < wraps.size() && wraps[next].index == static_cast<int32_t>(i)) {
      wrapped.push_back(u'\n');
      if (wraps[next++].replaces) continue;
    }
    wrapped.push_back(units[i]);
  }
  return base::Utf16ToUtf8(wrapped);
}

size_t UITextPrinter::ParseSymbol(std::u16string_view text, size_t index) {
  // The index may be at most the text's length, as substr throws beyond it.
  const std::u16string_view rest = text.substr(index);
  if (rest.size() < 3 || rest[0] != u'[') return 0;
  auto is = [&](std::u16string_view tag) { return rest.substr(0, tag.size()) == tag; };
  for (std::u16string_view tag : {u"[-]", u"[b]", u"[i]", u"[u]", u"[s]", u"[c]", u"[/b]", u"[/i]", u"[/u]",
                                  u"[/s]", u"[/c]", u"[sub]", u"[sup]", u"[/sub]", u"[/sup]", u"[/url]"}) {
    if (is(tag)) return tag.size();
  }
  if (is(u"[url=")) {
    const size_t close = rest.find(u']');
    // Without a closing bracket this is not a tag, and the text is printed as it stands.
    return close == std::u16string_view::npos ? 0 : close + 1;
  }
  for (size_t digits : {2u, 6u, 8u}) {
    // For "[00ff00]" the 6 digit case matches: the closing bracket is at position 7 and the tag is
    // 8 units long. The length test must come first, as it keeps the reads after it within the
    // text.
    if (rest.size() >= digits + 2 && rest[digits + 1] == u']' && AllHex(rest, 1, digits)) return digits + 2;
  }
  return 0;
}

}  // namespace widgets
