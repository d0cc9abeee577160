#include "device/bridge_class.h"

#include "device/simulated_device.h"

namespace device {

BridgeClass::BridgeClass(std::string name) : name_(std::move(name)) {
  SimulatedDevice::Instance().RequireClass(name_);
}

BridgeValue BridgeClass::InvokeStatic(const std::string& method, BridgeValues args) const {
  return SimulatedDevice::Instance().CallStatic(name_, method, args);
}

BridgeValue BridgeClass::GetStatic(const std::string& field) const {
  return SimulatedDevice::Instance().GetStatic(name_, field);
}

ObjectPtr BridgeClass::New() const { return SimulatedDevice::Instance().NewObject(name_); }

}  // namespace device
