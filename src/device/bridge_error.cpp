#include "device/bridge_error.h"

namespace device {

BridgeError::BridgeError(std::string exceptionClass, std::string message, std::string stack)
    : std::runtime_error(exceptionClass + ": " + message + (stack.empty() ? "" : "\n" + stack)),
      exceptionClass_(std::move(exceptionClass)),
      message_(std::move(message)),
      stack_(std::move(stack)) {}

}  // namespace device
