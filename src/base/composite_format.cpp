#include "base/composite_format.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace base {

namespace {

constexpr int kMaxPrecision = 99;
constexpr int kMaxAlignment = 100000;

struct Spec {
  char letter = 0;     // 0 when no format was given
  int precision = -1;  // -1 when no digits followed the letter
};

Spec ParseSpec(std::string_view spec) {
  if (spec.empty()) return {};
  Spec parsed{spec[0], -1};
  std::string_view digits = spec.substr(1);
  if (!digits.empty()) {
    int precision = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), precision);
    if (error != std::errc() || end != digits.data() + digits.size() || precision > kMaxPrecision) {
      throw FormatError("bad format specifier \"" + std::string(spec) + "\"");
    }
    parsed.precision = precision;
  }
  return parsed;
}

bool IsInteger(const FormatArg& arg) {
  return arg.kind() == FormatArg::Kind::kSigned || arg.kind() == FormatArg::Kind::kUnsigned;
}

bool IsNegative(const FormatArg& arg) {
  if (IsInteger(arg)) return arg.kind() == FormatArg::Kind::kSigned && arg.signed_value() < 0;
  return std::signbit(arg.double_value());
}

// The magnitude of an integer argument.
uint64_t Magnitude(const FormatArg& arg) {
  if (arg.kind() == FormatArg::Kind::kUnsigned) return arg.unsigned_value();
  int64_t value = arg.signed_value();
  return value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

std::string PadDigits(std::string digits, int minimum) {
  if (static_cast<int>(digits.size()) < minimum) digits.insert(0, static_cast<size_t>(minimum) - digits.size(), '0');
  return digits;
}

std::string Hexadecimal(const FormatArg& arg, const Spec& spec) {
  if (!IsInteger(arg)) throw FormatError("format X needs an integer");
  uint64_t bits = arg.kind() == FormatArg::Kind::kUnsigned ? arg.unsigned_value()
                                                           : static_cast<uint64_t>(arg.signed_value());
  // A negative number shows its two's complement in the argument's own width.
  if (arg.bytes() < 8) bits &= (uint64_t{1} << (arg.bytes() * 8)) - 1;
  char buffer[17];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, bits, 16).ptr;
  std::string digits(buffer, end);
  if (spec.letter == 'X') {
    for (char& c : digits) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return PadDigits(std::move(digits), spec.precision);
}

std::string Decimal(const FormatArg& arg, const Spec& spec) {
  if (!IsInteger(arg)) throw FormatError("format D needs an integer");
  std::string digits = PadDigits(std::to_string(Magnitude(arg)), spec.precision);
  return IsNegative(arg) ? "-" + digits : digits;
}

std::string GroupThousands(std::string_view integer_digits) {
  std::string grouped;
  for (size_t i = 0; i < integer_digits.size(); ++i) {
    if (i > 0 && (integer_digits.size() - i) % 3 == 0) grouped += ',';
    grouped += integer_digits[i];
  }
  return grouped;
}

std::string FixedPoint(const FormatArg& arg, const Spec& spec, bool grouped) {
  int decimals = spec.precision < 0 ? 2 : spec.precision;
  std::string text;
  bool negative = IsNegative(arg);
  if (IsInteger(arg)) {
    text = std::to_string(Magnitude(arg));
    if (decimals > 0) text += "." + std::string(static_cast<size_t>(decimals), '0');
  } else {
    double value = arg.double_value();
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return negative ? "-Infinity" : "Infinity";
    char buffer[512];
    int length = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::fabs(value));
    text.assign(buffer, static_cast<size_t>(length));
  }
  if (grouped) {
    size_t point = text.find('.');
    std::string integer_part = text.substr(0, point);
    text = GroupThousands(integer_part) + (point == std::string::npos ? "" : text.substr(point));
  }
  return negative ? "-" + text : text;
}

// The shortest text that reads back as the same number; scientific from 1E+15 (1E+07 for singles)
// and below 1E-04, with an exponent of at least two digits.
std::string ShortestFloat(double value, bool single) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  char buffer[64];
  char* end = single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value),
                                     std::chars_format::scientific).ptr
                     : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
  std::string_view scientific(buffer, static_cast<size_t>(end - buffer));
  size_t e = scientific.find('e');
  std::string mantissa(scientific.substr(0, e));
  int exponent = std::stoi(std::string(scientific.substr(e + 1)));
  bool negative = mantissa[0] == '-';
  if (negative) mantissa.erase(0, 1);
  std::string digits;
  for (char c : mantissa) {
    if (c != '.') digits += c;
  }
  std::string text;
  int scientific_from = single ? 7 : 15;
  if (exponent >= scientific_from || exponent < -4) {
    text = digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    std::string power = std::to_string(std::abs(exponent));
    if (power.size() < 2) power.insert(0, "0");
    text += (exponent < 0 ? "E-" : "E+") + power;
  } else if (exponent < 0) {
    text = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else if (static_cast<int>(digits.size()) <= exponent + 1) {
    text = digits + std::string(static_cast<size_t>(exponent + 1) - digits.size(), '0');
  } else {
    text = digits.substr(0, static_cast<size_t>(exponent) + 1) + "." + digits.substr(static_cast<size_t>(exponent) + 1);
  }
  return negative ? "-" + text : text;
}

std::string Plain(const FormatArg& arg) {
  switch (arg.kind()) {
    case FormatArg::Kind::kNull:
      return "";
    case FormatArg::Kind::kText:
      return arg.text();
    case FormatArg::Kind::kBool:
      return arg.unsigned_value() != 0 ? "True" : "False";
    case FormatArg::Kind::kSigned:
      return std::to_string(arg.signed_value());
    case FormatArg::Kind::kUnsigned:
      return std::to_string(arg.unsigned_value());
    case FormatArg::Kind::kSingle:
      return ShortestFloat(arg.double_value(), true);
    case FormatArg::Kind::kDouble:
      return ShortestFloat(arg.double_value(), false);
  }
  return "";
}

size_t ParseNumber(std::string_view format, size_t& position, std::string_view what) {
  size_t start = position;
  while (position < format.size() && std::isdigit(static_cast<unsigned char>(format[position]))) ++position;
  size_t value = 0;
  auto [end, error] = std::from_chars(format.data() + start, format.data() + position, value);
  if (start == position || error != std::errc() || value > static_cast<size_t>(kMaxAlignment)) {
    throw FormatError("bad " + std::string(what) + " in format \"" + std::string(format) + "\"");
  }
  return value;
}

void SkipBlanks(std::string_view format, size_t& position) {
  while (position < format.size() && format[position] == ' ') ++position;
}

std::string Align(std::string text, long alignment) {
  size_t width = static_cast<size_t>(std::labs(alignment));
  if (text.size() >= width) return text;
  std::string padding(width - text.size(), ' ');
  return alignment > 0 ? padding + text : text + padding;
}

}  // namespace

std::string FormatValue(const FormatArg& arg, std::string_view format_spec) {
  bool numeric = arg.kind() != FormatArg::Kind::kNull && arg.kind() != FormatArg::Kind::kText &&
                 arg.kind() != FormatArg::Kind::kBool;
  if (!numeric || format_spec.empty()) return Plain(arg);
  Spec spec = ParseSpec(format_spec);
  switch (spec.letter) {
    case 'X':
    case 'x':
      return Hexadecimal(arg, spec);
    case 'D':
    case 'd':
      return Decimal(arg, spec);
    case 'F':
    case 'f':
      return FixedPoint(arg, spec, false);
    case 'N':
    case 'n':
      return FixedPoint(arg, spec, true);
    default:
      throw FormatError("unknown format specifier \"" + std::string(format_spec) + "\"");
  }
}

std::string Format(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  size_t position = 0;
  while (position < format.size()) {
    char c = format[position++];
    if (c == '}') {
      if (position < format.size() && format[position] == '}') {
        out += '}';
        ++position;
        continue;
      }
      throw FormatError("unmatched \"}\" in format \"" + std::string(format) + "\"");
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (position < format.size() && format[position] == '{') {
      out += '{';
      ++position;
      continue;
    }
    size_t index = ParseNumber(format, position, "argument index");
    SkipBlanks(format, position);
    long alignment = 0;
    if (position < format.size() && format[position] == ',') {
      ++position;
      SkipBlanks(format, position);
      bool left = position < format.size() && format[position] == '-';
      if (left) ++position;
      alignment = static_cast<long>(ParseNumber(format, position, "alignment")) * (left ? -1 : 1);
      SkipBlanks(format, position);
    }
    std::string_view spec;
    if (position < format.size() && format[position] == ':') {
      size_t close = format.find_first_of("{}", ++position);
      if (close == std::string_view::npos || format[close] == '{') {
        throw FormatError("unterminated format item in \"" + std::string(format) + "\"");
      }
      spec = format.substr(position, close - position);
      position = close;
    }
    if (position >= format.size() || format[position] != '}') {
      throw FormatError("bad format item in \"" + std::string(format) + "\"");
    }
    ++position;
    if (index >= args.size()) {
      throw FormatError("format \"" + std::string(format) + "\" refers to argument " + std::to_string(index) +
                        " of " + std::to_string(args.size()));
    }
    out += Align(FormatValue(args[index], spec), alignment);
  }
  return out;
}

}  // namespace base
