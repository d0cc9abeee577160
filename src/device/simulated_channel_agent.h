#pragma once

#include <map>
#include <mutex>
#include <string>

#include "device/bridge_value.h"

namespace device {

class SimulatedDevice;

// The account channel's SDK: the accessor, its user-information and payment-request objects, and
// the result objects it hands to the host's listener. "Singleton" makes one accessor for the process
// and keeps it, with its listener, across Reset. With answers on, Init, Login, Logout, Charge and Pay
// each call the listener once, on a device thread, before they return (records in docs/device.md).
class SimulatedChannelAgent {
 public:
  static constexpr const char* kAccessor = "com.halcyra.channelagent.Accessor";
  static constexpr const char* kUserInfo = "com.halcyra.channelagent.UserInfo";
  static constexpr const char* kPayRequest = "com.halcyra.channelagent.PayRequest";
  static constexpr const char* kListener = "com.halcyra.channelagent.IEventListener";
  static constexpr const char* kLoginResult = "com.halcyra.channelagent.LoginResult";
  static constexpr const char* kChargeResult = "com.halcyra.channelagent.ChargeResult";
  static constexpr const char* kPayResult = "com.halcyra.channelagent.PayResult";
  static constexpr const char* kSdkInfo = "com.halcyra.channelagent.SdkInfo";

  void Install(SimulatedDevice& device);
  void Reset() {}

  // How often "Singleton" was called in this process.
  int singletonCalls() const;
  // The listener given to the accessor, or none.
  ObjectPtr listener() const;
  // Calls the listener's callback on a device thread and waits for it; throws std::logic_error
  // when no listener was given.
  void Fire(const std::string& callback, const BridgeValues& args) const;

  // The result objects the SDK answers with: the documented values, with the getters named in
  // `changes` answering as given instead.
  static ObjectPtr LoginResult(const std::map<std::string, BridgeValue>& changes = {});
  static ObjectPtr ChargeResult(const std::map<std::string, BridgeValue>& changes = {});
  static ObjectPtr PayResult(const std::map<std::string, BridgeValue>& changes = {});

 private:
  ObjectPtr Accessor();
  void Answer(const std::string& callback, const BridgeValues& args) const;

  mutable std::mutex mutex_;
  ObjectPtr accessor_;
  ObjectPtr listener_;
  int singletonCalls_ = 0;
};

}  // namespace device
