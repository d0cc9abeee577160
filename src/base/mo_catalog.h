#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/mo_plural_expression.h"

namespace base {

// Data that is not a compiled gettext catalog, or whose tables point outside the data.
class MoFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A compiled gettext catalog (MO) in either byte order. Lookups follow gettext: an unknown text gives
// the text itself (for plurals the singular when n is 1, else the plural); a known plural entry gives
// the form the header's "Plural-Forms" rule picks for n, form 0 when the rule's answer has no form.
class MoCatalog {
 public:
  // Reads a whole catalog; every offset and length is checked against the data.
  static MoCatalog Parse(std::span<const uint8_t> data);

  std::string GetString(std::string_view text) const;
  std::string GetPluralString(std::string_view text, std::string_view plural_text, int64_t n) const;
  std::string GetParticularString(std::string_view context, std::string_view text) const;
  std::string GetParticularPluralString(std::string_view context, std::string_view text,
                                        std::string_view plural_text, int64_t n) const;

  size_t size() const { return translations_.size(); }
  size_t plural_count() const { return plural_count_; }

 private:
  MoCatalog() : plural_rule_(MoPluralExpression::Germanic()) {}

  void ReadHeader();
  const std::vector<std::string>* Find(std::string_view key) const;
  std::string Singular(std::string key, std::string_view text) const;
  std::string Plural(std::string key, std::string_view text, std::string_view plural_text, int64_t n) const;

  // Key: the original text (with "context\x04" in front when it has one); value: the forms.
  std::unordered_map<std::string, std::vector<std::string>> translations_;
  size_t plural_count_ = 2;
  MoPluralExpression plural_rule_;
};

}  // namespace base
