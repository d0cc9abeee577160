/*
 * Splits a filter text into including and excluding regular expressions once, in the constructor,
 * and then tests names against both lists.
 */
#include "client/name_filter.h"

#include <algorithm>

#include "client/client_errors.h"

namespace Vesk {

NameFilter::NameFilter(std::string_view filter) {
  size_t start = 0;
  while (start < filter.size()) {
    // find gives npos when no ";" is left, and min turns that into the text's end. For "a;;-b" the
    // pieces are "a", an empty one that is skipped, and "-b", which puts "b" in the excludes.
    size_t end = std::min(filter.find(';', start), filter.size());
    std::string expression(filter.substr(start, end - start));
    start = end + 1;
    if (expression.empty()) continue;
    auto* list = &includes_;
    if (expression.front() == '-' || expression.front() == '+') {
      if (expression.front() == '-') list = &excludes_;
      expression.erase(0, 1);
    }
    try {
      list->emplace_back(expression, std::regex::ECMAScript);
    } catch (const std::regex_error& error) {
      throw InvalidArgumentError("Bad file filter expression \"" + expression + "\": " + error.what());
    }
  }
}

bool NameFilter::Passes(const std::string& name) const {
  // regex_search accepts a match anywhere in the name, so "log" matches "catalog.txt"; a
  // whole-name match needs "^" and "$".
  auto matches = [&](const std::regex& expression) { return std::regex_search(name, expression); };
  if (!includes_.empty() && std::none_of(includes_.begin(), includes_.end(), matches)) return false;
  return std::none_of(excludes_.begin(), excludes_.end(), matches);
}

}  // namespace Vesk
