#pragma once

#include <stdexcept>
#include <string>

namespace device {

// Every failure of a device call: a missing class or method, an argument or result of another kind,
// or an exception the device threw. It carries the device exception's class, message and stack text;
// what() gives all three.
class BridgeError : public std::runtime_error {
 public:
  BridgeError(std::string exceptionClass, std::string message, std::string stack);

  const std::string& exceptionClass() const { return exceptionClass_; }
  const std::string& message() const { return message_; }
  const std::string& stack() const { return stack_; }

 private:
  std::string exceptionClass_;
  std::string message_;
  std::string stack_;
};

}  // namespace device
