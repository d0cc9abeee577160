/*
 * Parses a whole text as one number by trimming blanks, dropping one leading plus and requiring
 * from_chars to consume the rest.
 */
#include "foundation/number_text.h"

#include <charconv>

namespace Halcyra {

namespace {

// The number of the text, blanks around it allowed and a leading "+" taken as from_chars does not.
template <class Number>
Number ParseNumberText(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos)
    throw std::invalid_argument("not a number: \"" + std::string(text) + "\"");
  // For "  +5 " the first and last kept positions are 2 and 3, giving the two characters "+5".
  std::string_view number = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  std::string_view digits = number;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  Number value{};
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Rejects out-of-range values, leftovers as in "12x", and "+-5", where dropping the plus would
  // otherwise expose a valid "-5".
  if (error != std::errc() || end != digits.data() + digits.size() ||
      digits.starts_with('-') != number.starts_with('-')) {
    throw std::invalid_argument("not a number: \"" + std::string(text) + "\"");
  }
  return value;
}

}  // namespace

float ParseFloatText(std::string_view text) { return ParseNumberText<float>(text); }

int32_t ParseIntText(std::string_view text) { return ParseNumberText<int32_t>(text); }

}  // namespace Halcyra
