#include "engine/scene/content_json.h"

#include <algorithm>
#include <optional>

#include "engine/scene/content_error.h"

namespace engine {

TextPosition PositionOfOffset(std::string_view text, size_t offset) {
  TextPosition position;
  offset = std::min(offset, text.size());
  for (size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++position.line;
      position.column = 1;
    } else {
      ++position.column;
    }
  }
  return position;
}

namespace {

// The offset of the bracket that nests arrays and objects deeper than the limit; none when none does.
// Brackets inside strings do not count; a text that is not JSON fails its parse anyway.
std::optional<size_t> TooDeepAt(std::string_view text) {
  size_t depth = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxContentNesting) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::nullopt;
}

ContentError ErrorAt(std::string_view text, size_t offset, const std::string& source_name,
                     const std::string& what) {
  TextPosition at = PositionOfOffset(text, offset);
  return ContentError(source_name + ": line " + std::to_string(at.line) + ", column " +
                      std::to_string(at.column) + ": " + what);
}

}  // namespace

nlohmann::json ParseContentJson(std::string_view text, const std::string& source_name) {
  if (std::optional<size_t> offset = TooDeepAt(text)) {
    throw ErrorAt(text, *offset, source_name,
                  "arrays and objects nest deeper than " + std::to_string(kMaxContentNesting) + " levels");
  }
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& error) {
    // The parser reports the offset just past the byte it stopped at.
    size_t offset = error.byte > 0 ? error.byte - 1 : 0;
    std::string what = error.what();
    size_t cut = what.find("syntax error ");
    if (cut != std::string::npos) what = what.substr(cut);
    throw ErrorAt(text, offset, source_name, "bad JSON (" + what + ")");
  } catch (const nlohmann::json::exception& error) {
    // A well-formed text the parser still refuses, such as a number too large for a double.
    throw ContentError(source_name + ": bad JSON (" + error.what() + ")");
  }
}

}  // namespace engine
