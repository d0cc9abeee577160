#pragma once

#include <stdexcept>

namespace bundle_tool {

// A fault in the sources or the command line; the tool prints it and exits with a non-zero code.
class ToolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace bundle_tool
