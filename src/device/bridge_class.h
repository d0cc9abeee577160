#pragma once

#include <string>

#include "device/bridge_value.h"

namespace device {

// The host's handle on a class of the device: its static methods and fields, and new objects of it.
// Naming a class the device does not have throws BridgeError, as does every failed call.
class BridgeClass {
 public:
  explicit BridgeClass(std::string name);

  const std::string& name() const { return name_; }

  BridgeValue InvokeStatic(const std::string& method, BridgeValues args) const;
  template <class... A>
  BridgeValue CallStatic(const std::string& method, A&&... args) const {
    return InvokeStatic(method, BridgeValues{BridgeValue(std::forward<A>(args))...});
  }
  BridgeValue GetStatic(const std::string& field) const;
  // A new object of the class, made without arguments.
  ObjectPtr New() const;

 private:
  std::string name_;
};

}  // namespace device
