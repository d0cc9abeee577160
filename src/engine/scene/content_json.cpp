#include "engine/scene/content_json.h"

#include <algorithm>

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

nlohmann::json ParseContentJson(std::string_view text, const std::string& source_name) {
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& error) {
    // The parser reports the offset just past the byte it stopped at.
    size_t offset = error.byte > 0 ? error.byte - 1 : 0;
    TextPosition at = PositionOfOffset(text, offset);
    std::string what = error.what();
    size_t cut = what.find("syntax error ");
    if (cut != std::string::npos) what = what.substr(cut);
    throw ContentError(source_name + ": line " + std::to_string(at.line) + ", column " +
                       std::to_string(at.column) + ": bad JSON (" + what + ")");
  } catch (const nlohmann::json::exception& error) {
    // A number too large for any number type fails apart from the syntax errors, without a place.
    throw ContentError(source_name + ": bad JSON (" + error.what() + ")");
  }
}

}  // namespace engine
