#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Halcyra {

// Reads a float written in the C locale's number form, blanks around it allowed. Throws
// std::invalid_argument when the text is not one number.
float ParseFloatText(std::string_view text);
// Reads a whole number in the 32-bit range, written in decimal digits with an optional sign, blanks around
// it allowed. Throws std::invalid_argument when the text is not one such number.
int32_t ParseIntText(std::string_view text);

// The numbers of a bracketed, comma-separated text such as "(1, 2.5, -3)": the first and last character
// are dropped whatever they are, the rest is split at ",", and the first `Count` parts are read as floats;
// further parts are ignored. Throws std::invalid_argument for a text shorter than two characters, too
// few parts or a part that is not a number.
template <size_t Count>
std::array<float, Count> ParseBracketedFloats(std::string_view text) {
  if (text.size() < 2) throw std::invalid_argument("vector text too short: " + std::string(text));
  std::string_view rest = text.substr(1, text.size() - 2);
  std::array<float, Count> numbers{};
  for (size_t i = 0; i < Count; ++i) {
    size_t comma = rest.find(',');
    if (comma == std::string_view::npos && i + 1 < Count) {
      throw std::invalid_argument("vector text has fewer than " + std::to_string(Count) +
                                  " parts: " + std::string(text));
    }
    numbers[i] = ParseFloatText(rest.substr(0, comma));
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  return numbers;
}

}  // namespace Halcyra
