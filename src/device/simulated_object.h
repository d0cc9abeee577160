#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "device/bridge_object.h"

namespace device {

// An object of the simulated device, given its methods as it is built.
class SimulatedObject : public BridgeObject {
 public:
  explicit SimulatedObject(std::string className) : BridgeObject(std::move(className)) {}

  SimulatedObject& Method(std::string name, std::vector<ValueKind> parameters, BridgeMethod::Body body) {
    AddMethod(std::move(name), std::move(parameters), std::move(body));
    return *this;
  }
  // A method that takes arguments of those kinds and does nothing.
  SimulatedObject& Sink(std::string name, std::vector<ValueKind> parameters);

  // A result object: each getter (no arguments) answers its value.
  static ObjectPtr Record(std::string className,
                          const std::vector<std::pair<std::string, BridgeValue>>& getters);
  // A "java.util.HashMap" of strings answering "containsKey" and "get" (null for a missing key).
  static ObjectPtr Map(std::map<std::string, std::string> entries);
  // An object whose "toString" answers the text, which may be null.
  static ObjectPtr WithText(std::optional<std::string> text);
};

}  // namespace device
