#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/composite_format.h"
#include "base/mo_catalog.h"

namespace Halcyra {

// The translation facade over one replaceable gettext catalog. Until a catalog is added every lookup
// answers its source text (the singular for plurals). The *Format forms fill "{0}", "{1}", ... with args;
// a format that does not match its arguments throws base::FormatError. Main thread only.
class I18N {
 public:
  using Args = std::span<const base::FormatArg>;

  // Each replaces the current catalog; a file that cannot be read or data that is not a catalog
  // throws (std::runtime_error / base::MoFormatError) and keeps the previous one.
  static void AddMO(const std::string& path);
  static void AddMO(std::istream& stream);
  // An empty array changes nothing.
  static void AddMO(std::span<const uint8_t> bytes);
  // Drops the catalog; for hosts and tests that start over.
  static void Reset();

  static std::string GetString(std::string_view text);
  static std::string GetString(std::string_view text, Args args);
  static std::string GetPluralString(std::string_view text, std::string_view pluralText, int64_t n);
  static std::string GetPluralString(std::string_view text, std::string_view pluralText, int64_t n,
                                     Args args);
  static std::string GetParticularString(std::string_view context, std::string_view text);
  static std::string GetParticularString(std::string_view context, std::string_view text, Args args);
  static std::string GetParticularPluralString(std::string_view context, std::string_view text,
                                               std::string_view pluralText, int64_t n);
  static std::string GetParticularPluralString(std::string_view context, std::string_view text,
                                               std::string_view pluralText, int64_t n, Args args);

 private:
  static std::unique_ptr<base::MoCatalog>& catalog();
};

}  // namespace Halcyra
