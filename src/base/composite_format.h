#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace base {

// A malformed composite format, an unknown format specifier or an argument index past the arguments.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One argument of a composite format: nothing (formats as empty), a text, a character, a boolean
// ("True"/"False"), an integer that remembers its width and signedness, or a floating-point number.
class FormatArg {
 public:
  enum class Kind { kNull, kText, kBool, kSigned, kUnsigned, kSingle, kDouble };

  FormatArg() = default;
  FormatArg(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  FormatArg(const char* text) : kind_(text ? Kind::kText : Kind::kNull), text_(text ? text : "") {}  // NOLINT
  FormatArg(std::string_view text) : kind_(Kind::kText), text_(text) {}                               // NOLINT
  FormatArg(const std::string& text) : kind_(Kind::kText), text_(text) {}                             // NOLINT
  FormatArg(char character) : kind_(Kind::kText), text_(1, character) {}                             // NOLINT
  FormatArg(bool value) : kind_(Kind::kBool), unsigned_(value ? 1 : 0) {}                             // NOLINT
  FormatArg(float value) : kind_(Kind::kSingle), double_(value) {}                                    // NOLINT
  FormatArg(double value) : kind_(Kind::kDouble), double_(value) {}                                   // NOLINT
  template <std::integral T>
    requires(!std::is_same_v<T, bool> && !std::is_same_v<T, char>)
  FormatArg(T value)  // NOLINT(google-explicit-constructor)
      : kind_(std::is_signed_v<T> ? Kind::kSigned : Kind::kUnsigned), bytes_(sizeof(T)) {
    if constexpr (std::is_signed_v<T>) {
      signed_ = value;
    } else {
      unsigned_ = value;
    }
  }

  Kind kind() const { return kind_; }
  const std::string& text() const { return text_; }
  int64_t signed_value() const { return signed_; }
  uint64_t unsigned_value() const { return unsigned_; }
  double double_value() const { return double_; }
  // The integer's size in bytes, which fixes the digits of a negative number in hexadecimal.
  int bytes() const { return bytes_; }

 private:
  Kind kind_ = Kind::kNull;
  std::string text_;
  int64_t signed_ = 0;
  uint64_t unsigned_ = 0;
  double double_ = 0;
  int bytes_ = 0;
};

// Fills a composite format: items "{index[,alignment][:format]}", "{{" and "}}" for braces. Numbers take
// the standard formats X/x (hexadecimal, precision = minimum digits), D (decimal, minimum digits),
// F (fixed point, default 2 decimals) and N (fixed point with "," groups, default 2 decimals); without a
// format a number prints as the platform prints it. Texts, characters and booleans ignore the format.
// Alignment pads with blanks, on the left when positive, on the right when negative. Culture is invariant.
std::string Format(std::string_view format, std::span<const FormatArg> args);
inline std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
  return Format(format, std::span<const FormatArg>(args.begin(), args.size()));
}
template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  const FormatArg packed[] = {FormatArg(), FormatArg(args)...};
  return Format(format, std::span<const FormatArg>(packed).subspan(1));
}

// The default text form of a single argument, as an item without format shows it.
std::string FormatValue(const FormatArg& arg, std::string_view format_spec = {});

}  // namespace base
