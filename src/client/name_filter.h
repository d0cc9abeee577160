#pragma once

#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk {

// A file-name filter of regular expressions separated by ";". An expression starting with "-"
// excludes, one starting with "+" or with neither sign includes. A name passes when it matches an
// including expression (or there is none) and no excluding one; an empty filter passes everything.
// A bad expression throws InvalidArgumentError.
class NameFilter {
 public:
  explicit NameFilter(std::string_view filter);
  bool Passes(const std::string& name) const;

 private:
  std::vector<std::regex> includes_;
  std::vector<std::regex> excludes_;
};

}  // namespace Vesk
