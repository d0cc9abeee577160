#include "device/device_class.h"

namespace device {

DeviceClass& DeviceClass::Static(std::string method, std::vector<ValueKind> parameters,
                                 BridgeMethod::Body body) {
  statics_.push_back(BridgeMethod{std::move(method), std::move(parameters), std::move(body)});
  return *this;
}

DeviceClass& DeviceClass::Field(std::string field, std::function<BridgeValue()> value) {
  fields_[std::move(field)] = std::move(value);
  return *this;
}

DeviceClass& DeviceClass::Maker(std::function<ObjectPtr()> make) {
  make_ = std::move(make);
  return *this;
}

const std::function<BridgeValue()>* DeviceClass::FindField(const std::string& field) const {
  auto found = fields_.find(field);
  return found == fields_.end() ? nullptr : &found->second;
}

}  // namespace device
