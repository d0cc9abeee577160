#include "foundation/number_text.h"

#include <charconv>

namespace Halcyra {

float ParseFloatText(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos)
    throw std::invalid_argument("not a number: \"" + std::string(text) + "\"");
  std::string_view number = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  std::string_view digits = number;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  float value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() ||
      digits.starts_with('-') != number.starts_with('-')) {
    throw std::invalid_argument("not a number: \"" + std::string(text) + "\"");
  }
  return value;
}

}  // namespace Halcyra
