#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/bridge_value.h"

namespace device {

// One method of a device class or object: calls of its name whose arguments fit its parameter kinds
// reach its body.
struct BridgeMethod {
  using Body = std::function<BridgeValue(const BridgeValues& args)>;

  std::string name;
  std::vector<ValueKind> parameters;
  Body body;

  bool Accepts(std::string_view called, const BridgeValues& args) const;
};

// Finds the method a call reaches: the last one added of that name whose parameters fit, so a later
// method overrides an earlier one; nullptr when none does.
const BridgeMethod* FindMethod(const std::vector<BridgeMethod>& methods, std::string_view name,
                               const BridgeValues& args);

// An object across the device bridge: one the device made, or a proxy, a host object that implements
// a device interface and that the device calls from its own threads. Every call goes through the
// simulated device, which logs it and may fail it. Each object answers "toString" with its class name
// and serial number unless it says otherwise. Methods are added while the object is built; calls may
// come from any thread.
class BridgeObject : public std::enable_shared_from_this<BridgeObject> {
 public:
  explicit BridgeObject(std::string className);
  virtual ~BridgeObject() = default;
  BridgeObject(const BridgeObject&) = delete;
  BridgeObject& operator=(const BridgeObject&) = delete;

  const std::string& className() const { return className_; }
  int serial() const { return serial_; }
  // "Class@serial", the object's name in the call log.
  std::string Describe() const;

  // Calls the method that the name and argument kinds select. Throws BridgeError when none fits or
  // the method fails.
  BridgeValue Invoke(const std::string& method, BridgeValues args);
  template <class... A>
  BridgeValue Call(const std::string& method, A&&... args) {
    return Invoke(method, BridgeValues{BridgeValue(std::forward<A>(args))...});
  }
  // The object's "toString".
  std::optional<std::string> ToString();

  const std::vector<BridgeMethod>& methods() const { return methods_; }

 protected:
  void AddMethod(std::string name, std::vector<ValueKind> parameters, BridgeMethod::Body body);

 private:
  std::string className_;
  int serial_;
  std::vector<BridgeMethod> methods_;
};

// A host object standing for an implementation of the device interface of that name.
class BridgeProxy : public BridgeObject {
 public:
  explicit BridgeProxy(std::string interfaceName) : BridgeObject(std::move(interfaceName)) {}
};

}  // namespace device
