#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace base {

// A "plural=" expression of a catalog header that cannot be parsed.
class PluralExpressionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The C-like expression of a catalog's "Plural-Forms" header over the count n: numbers, n, parentheses,
// ! * / % + - < > <= >= == != && || and ?:, evaluated in unsigned 64-bit arithmetic as gettext does.
// Division or remainder by zero gives 0.
class MoPluralExpression {
 public:
  struct Node;

  // Parses the expression; nesting is bounded so hostile headers cannot exhaust the stack.
  static MoPluralExpression Parse(std::string_view text);
  // n != 1, the rule of catalogs without a usable header.
  static MoPluralExpression Germanic();

  MoPluralExpression(MoPluralExpression&&) noexcept;
  MoPluralExpression& operator=(MoPluralExpression&&) noexcept;
  ~MoPluralExpression();

  uint64_t Evaluate(uint64_t n) const;

 private:
  explicit MoPluralExpression(std::unique_ptr<Node> root);

  std::unique_ptr<Node> root_;
};

}  // namespace base
