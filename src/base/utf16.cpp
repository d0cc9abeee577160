#include "base/utf16.h"

namespace base {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t code_point) {
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    out += static_cast<char>(0xC0 | (code_point >> 6));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    out += static_cast<char>(0xE0 | (code_point >> 12));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code_point >> 18));
    out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

}  // namespace

namespace utf8_detail {

char32_t DecodeNext(std::string_view utf8, size_t& position) {
  auto lead = static_cast<unsigned char>(utf8[position++]);
  if (lead < 0x80) return lead;
  size_t extra;
  char32_t code_point;
  // The allowed range of the second byte excludes overlong forms, surrogates and values past U+10FFFF.
  unsigned char second_low = 0x80;
  unsigned char second_high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, code_point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, code_point = lead & 0x0F;
    if (lead == 0xE0) second_low = 0xA0;
    if (lead == 0xED) second_high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, code_point = lead & 0x07;
    if (lead == 0xF0) second_low = 0x90;
    if (lead == 0xF4) second_high = 0x8F;
  } else {
    return kReplacement;
  }
  for (size_t i = 0; i < extra; ++i) {
    // A bad or missing byte ends the sequence as one replacement; that byte starts the next sequence.
    if (position >= utf8.size()) return kReplacement;
    auto byte = static_cast<unsigned char>(utf8[position]);
    unsigned char low = i == 0 ? second_low : 0x80;
    unsigned char high = i == 0 ? second_high : 0xBF;
    if (byte < low || byte > high) return kReplacement;
    code_point = (code_point << 6) | (byte & 0x3F);
    ++position;
  }
  return code_point;
}

}  // namespace utf8_detail

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  ForEachUtf16CodeUnit(utf8, [&out](char16_t unit) { out += unit; });
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    char32_t unit = utf16[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

size_t Utf16Length(std::string_view utf8) {
  size_t length = 0;
  ForEachUtf16CodeUnit(utf8, [&length](char16_t) { ++length; });
  return length;
}

int32_t StringHash(std::string_view utf8) {
  uint32_t hash = 0;
  ForEachUtf16CodeUnit(utf8, [&hash](char16_t unit) { hash = hash * 31U + unit; });
  return static_cast<int32_t>(hash);
}

}  // namespace base
