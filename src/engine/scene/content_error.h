#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Bad content: a file that does not parse, or parses into something the content format does not allow.
// The message names the file and, where known, the place in it.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
