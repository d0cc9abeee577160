#include "device/bridge_object.h"

#include <algorithm>

#include "device/simulated_device.h"

namespace device {

bool BridgeMethod::Accepts(std::string_view called, const BridgeValues& args) const {
  if (called != name || args.size() != parameters.size()) return false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!Fits(args[i].kind(), parameters[i])) return false;
  }
  return true;
}

const BridgeMethod* FindMethod(const std::vector<BridgeMethod>& methods, std::string_view name,
                               const BridgeValues& args) {
  auto found = std::find_if(methods.rbegin(), methods.rend(),
                            [&](const BridgeMethod& method) { return method.Accepts(name, args); });
  return found == methods.rend() ? nullptr : &*found;
}

BridgeObject::BridgeObject(std::string className)
    : className_(std::move(className)), serial_(SimulatedDevice::Instance().NextSerial(className_)) {
  AddMethod("toString", {}, [this](const BridgeValues&) { return BridgeValue(Describe()); });
}

std::string BridgeObject::Describe() const { return className_ + "@" + std::to_string(serial_); }

BridgeValue BridgeObject::Invoke(const std::string& method, BridgeValues args) {
  return SimulatedDevice::Instance().CallObject(*this, method, args);
}

std::optional<std::string> BridgeObject::ToString() { return Call("toString").AsString(); }

void BridgeObject::AddMethod(std::string name, std::vector<ValueKind> parameters, BridgeMethod::Body body) {
  methods_.push_back(BridgeMethod{std::move(name), std::move(parameters), std::move(body)});
}

}  // namespace device
