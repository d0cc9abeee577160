#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "device/bridge_object.h"

namespace device {

// A class of the simulated device: its static methods, its static fields and how its objects are
// made (without arguments). Built once, then only read.
class DeviceClass {
 public:
  explicit DeviceClass(std::string name) : name_(std::move(name)) {}

  DeviceClass& Static(std::string method, std::vector<ValueKind> parameters, BridgeMethod::Body body);
  DeviceClass& Field(std::string field, std::function<BridgeValue()> value);
  DeviceClass& Maker(std::function<ObjectPtr()> make);

  const std::string& name() const { return name_; }
  const std::vector<BridgeMethod>& statics() const { return statics_; }
  // The field's getter, or nullptr when the class has no such field.
  const std::function<BridgeValue()>* FindField(const std::string& field) const;
  const std::function<ObjectPtr()>& maker() const { return make_; }

 private:
  std::string name_;
  std::vector<BridgeMethod> statics_;
  std::map<std::string, std::function<BridgeValue()>> fields_;
  std::function<ObjectPtr()> make_;
};

}  // namespace device
