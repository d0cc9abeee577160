#include "device/simulated_native_access.h"

#include <memory>

#include "base/host_config.h"
#include "device/simulated_device.h"
#include "device/simulated_object.h"

namespace device {

namespace {

using K = ValueKind;

// A static method answering what is set for it, else the setting's text.
BridgeMethod::Body TextAnswer(const char* className, const char* method, const char* key,
                              std::string fallback) {
  return [=](const BridgeValues&) {
    return SimulatedDevice::Instance().Answer(
        className, method, [=] { return BridgeValue(base::HostConfig::Current().GetString(key, fallback)); });
  };
}

BridgeMethod::Body Nothing() {
  return [](const BridgeValues&) { return BridgeValue(); };
}

}  // namespace

void SimulatedNativeAccess::Install(SimulatedDevice& device) {
  auto deviceTool = std::make_shared<DeviceClass>(kDeviceTool);
  deviceTool
      ->Static("getUniqueID", {},
               TextAnswer(kDeviceTool, "getUniqueID", "device.uniqueId", "0000000000000000"))
      .Static("getUUID", {},
              TextAnswer(kDeviceTool, "getUUID", "device.uuid", "00000000-0000-0000-0000-000000000000"))
      .Static("getBatteryLevel", {}, [](const BridgeValues&) {
        return SimulatedDevice::Instance().Answer(kDeviceTool, "getBatteryLevel", [] {
          return BridgeValue(
              static_cast<int32_t>(base::HostConfig::Current().GetInt("device.batteryLevel", 100)));
        });
      });
  device.AddClass(deviceTool);

  auto application = std::make_shared<DeviceClass>(kApplicationNative);
  application->Maker([] { return std::make_shared<SimulatedObject>(kApplicationNative); })
      .Static("getProductName", {}, [](const BridgeValues&) {
        return SimulatedDevice::Instance().Answer(kApplicationNative, "getProductName", [] {
          const base::HostConfig& config = base::HostConfig::Current();
          return BridgeValue(
              config.GetString("device.productName", config.GetString("application.productName", "Halcyra")));
        });
      });
  device.AddClass(application);

  auto adapter = std::make_shared<DeviceClass>(kNotificationAdapter);
  adapter->Maker([] { return std::make_shared<SimulatedObject>(kNotificationAdapter); })
      .Static("init", {}, Nothing())
      .Static("finish", {}, Nothing())
      .Static("add", {K::String},
              [this](const BridgeValues& args) {
                BridgeValue accepted = SimulatedDevice::Instance().Answer(kNotificationAdapter, "add", [] {
                  return BridgeValue(base::HostConfig::Current().GetBool("device.notificationAccept", true));
                });
                if (accepted.kind() == K::Bool && accepted.AsBool() && args[0].AsString()) {
                  std::lock_guard lock(mutex_);
                  notifications_.push_back(*args[0].AsString());
                }
                return accepted;
              })
      .Static("clear", {},
              [this](const BridgeValues&) {
                std::lock_guard lock(mutex_);
                notifications_.clear();
                return BridgeValue();
              })
      .Static("query", {}, [this](const BridgeValues&) {
        return SimulatedDevice::Instance().Answer(kNotificationAdapter, "query",
                                                  [this] { return BridgeValue(notifications()); });
      });
  device.AddClass(adapter);
}

void SimulatedNativeAccess::Reset() {
  std::lock_guard lock(mutex_);
  notifications_.clear();
}

std::vector<std::string> SimulatedNativeAccess::notifications() const {
  std::lock_guard lock(mutex_);
  return notifications_;
}

}  // namespace device
