#pragma once

#include <stdexcept>
#include <string>

namespace Vesk {

// The failures that the file and archive tools raise; a calling script sees each as a Lua error with
// the text.

// A required argument was absent or empty; the text names the argument.
class MissingArgumentError : public std::invalid_argument {
 public:
  explicit MissingArgumentError(const std::string& argument)
      : std::invalid_argument("Value cannot be null or empty: " + argument), argument_(argument) {}
  const std::string& argument() const { return argument_; }

 private:
  std::string argument_;
};

class InvalidArgumentError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

class FileNotFoundError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DirectoryNotFoundError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An archive or a compressed stream that is damaged, or that the archive package refused.
class ArchiveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Vesk
