/*
 * Checks the formatter for numbered items of the form {index,width:format}. One table pairs
 * formats and arguments with the expected text, another holds formats that must throw FormatError,
 * and the last test uses the variadic form in place of a span of arguments.
 */
#include "base/composite_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

struct Case {
  std::string format;
  std::vector<base::FormatArg> args;
  std::string expected;
};

TEST(CompositeFormat, FillsItemsAsThePlatformDoes) {
  // Negative hexadecimal takes its width from the argument's type: -1 gives 8 digits as an int and
  // 16 as an int64_t. Exact ties round to the even digit, so 2.5 gives 2 and 2.25 gives 2.2.
  // Without a format, 1e15 and 0.00001 switch to an exponent while 123456789012345 and 0.0001 do
  // not. A negative width pads on the right.
  const std::vector<Case> cases = {
      {"{0}", {42}, "42"},
      {"{0}-{1}-{0}", {"a", "b"}, "a-b-a"},
      {"{1:X2}{0:X2}", {uint8_t{0x0a}, uint8_t{0xff}}, "FF0A"},
      {"{0:x}", {255}, "ff"},
      {"{0:X4}", {0x1f}, "001F"},
      {"{0:X}", {-1}, "FFFFFFFF"},
      {"{0:X2}", {int8_t{-2}}, "FE"},
      {"{0:X}", {int64_t{-1}}, "FFFFFFFFFFFFFFFF"},
      {"{0:D5}", {-42}, "-00042"},
      {"{0:D}", {uint64_t{18446744073709551615u}}, "18446744073709551615"},
      {"{0:F2}", {3.14159}, "3.14"},
      {"{0:F2}", {2.675}, "2.67"},  // the double just below 2.675
      {"{0:F}", {7}, "7.00"},
      {"{0:F0}", {2.5}, "2"},
      {"{0:F1}", {-0.04}, "-0.0"},
      {"{0:N2}", {1234567.891}, "1,234,567.89"},
      {"{0:N0}", {-1234}, "-1,234"},
      {"{0:N}", {999.999}, "1,000.00"},
      {"{0}", {1.5}, "1.5"},
      {"{0}", {0.1f}, "0.1"},
      {"{0}", {1e15}, "1E+15"},
      {"{0}", {123456789012345.0}, "123456789012345"},
      {"{0}", {0.0001}, "0.0001"},
      {"{0}", {0.00001}, "1E-05"},
      {"{0}", {-2.0}, "-2"},
      {"{0}", {std::nan("")}, "NaN"},
      {"{0}", {true}, "True"},
      {"{0}", {nullptr}, ""},
      {"{0:X2}", {"text"}, "text"},  // texts ignore the format
      {"[{0,5}][{0,-5}]", {"ab"}, "[   ab][ab   ]"},
      {"[{0,6:F1}]", {2.25}, "[   2.2]"},
      {"{{{0}}}", {1}, "{1}"},
      {"no items", {}, "no items"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(base::Format(c.format, std::span<const base::FormatArg>(c.args)), c.expected) << c.format;
  }
}

TEST(CompositeFormat, BadFormatsAndMissingArgumentsThrow) {
  const std::vector<std::string> bad = {"{1}", "{0", "{0:X2", "{a}", "{}", "}", "x}y", "{0:X2}", "{0:Q}",
                                        "{0:F999}", "{-1}", "{0,}"};
  for (const std::string& format : bad) {
    // No arguments are passed, so even the well-formed {0:X2} must throw, for want of argument 0.
    EXPECT_THROW(base::Format(format, std::span<const base::FormatArg>()), base::FormatError) << format;
  }
  EXPECT_THROW(base::Format("{0:X2}", 1.5), base::FormatError) << "hexadecimal of a non-integer";
  EXPECT_THROW(base::Format("{0:D}", 1.5), base::FormatError);
  EXPECT_THROW(base::Format("{0:F2x}", 1.5), base::FormatError);
}

TEST(CompositeFormat, VariadicFormTakesAnyArgumentKind) {
  std::string name = "hero";
  // The double nearest to 99.95 lies slightly above it, so one decimal rounds up to 100.0. The
  // char prints as a letter and not as its code.
  EXPECT_EQ(base::Format("{0} has {1} hp ({2:F1}%) {3}", name, 250u, 99.95, 'c'), "hero has 250 hp (100.0%) c");
  EXPECT_EQ(base::Format("plain"), "plain");
}

}  // namespace
