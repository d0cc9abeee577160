#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Arrays and objects nest at most this deep in a content file, so that reading one never runs out of
// stack.
inline constexpr size_t kMaxContentNesting = 512;

// Parses a content file's JSON text. A syntax error or deeper nesting throws ContentError with the source
// name and the line and column of the fault ("ui/login.scene: line 3, column 7: ..."); a text the parser
// refuses for another reason (a number out of range) throws ContentError with the source name.
nlohmann::json ParseContentJson(std::string_view text, const std::string& source_name);

// Line and column (both from 1) of a byte offset in a text.
struct TextPosition {
  size_t line = 1;
  size_t column = 1;
};
TextPosition PositionOfOffset(std::string_view text, size_t offset);

}  // namespace engine
