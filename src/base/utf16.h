#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

// Texts are kept as UTF-8; the system measures, indexes and hashes them in UTF-16 code units. Malformed
// UTF-8 (bad bytes, overlong forms, encoded surrogates, truncated sequences) reads as U+FFFD per bad
// sequence, and an unpaired surrogate written back to UTF-8 becomes U+FFFD, as the platform's codecs do.

// Calls visit(char16_t) for each UTF-16 code unit of the UTF-8 text, in order.
template <typename Visit>
void ForEachUtf16CodeUnit(std::string_view utf8, Visit&& visit);

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
// The length of the text in UTF-16 code units.
size_t Utf16Length(std::string_view utf8);

// The framework string hash: h = h * 31 + c over the UTF-16 code units, from 0, wrapping in 32 bits.
int32_t StringHash(std::string_view utf8);

namespace utf8_detail {
// Decodes one code point starting at utf8[position], advancing position past it.
char32_t DecodeNext(std::string_view utf8, size_t& position);
}  // namespace utf8_detail

template <typename Visit>
void ForEachUtf16CodeUnit(std::string_view utf8, Visit&& visit) {
  size_t position = 0;
  while (position < utf8.size()) {
    char32_t code_point = utf8_detail::DecodeNext(utf8, position);
    if (code_point >= 0x10000) {
      code_point -= 0x10000;
      visit(static_cast<char16_t>(0xD800 + (code_point >> 10)));
      visit(static_cast<char16_t>(0xDC00 + (code_point & 0x3FF)));
    } else {
      visit(static_cast<char16_t>(code_point));
    }
  }
}

}  // namespace base
