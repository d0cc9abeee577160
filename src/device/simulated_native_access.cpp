/*
 * Registers three device classes whose static methods answer from settings with built-in defaults,
 * and keeps the notification texts that were accepted. Install builds each class and hands it to
 * the device; the method bodies run later, when a call comes in. The adapter's lambdas hold a
 * plain pointer to this object, so it must outlive the classes it registered. They share the text
 * list with Reset and notifications(), all under one mutex.
 */
#include "device/simulated_native_access.h"

#include <memory>

#include "base/host_config.h"
#include "device/setting_answers.h"
#include "device/simulated_device.h"
#include "device/simulated_object.h"

namespace device {

namespace {

using K = ValueKind;

BridgeMethod::Body Nothing() {
  return [](const BridgeValues&) { return BridgeValue(); };
}

}  // namespace

void SimulatedNativeAccess::Install(SimulatedDevice& device) {
  auto deviceTool = std::make_shared<DeviceClass>(kDeviceTool);
  deviceTool
      ->Static("getUniqueID", {},
               SimulatedDevice::Answering(kDeviceTool, "getUniqueID",
                                          TextSetting("device.uniqueId", "0000000000000000")))
      .Static("getUUID", {},
              SimulatedDevice::Answering(kDeviceTool, "getUUID",
                                         TextSetting("device.uuid", "00000000-0000-0000-0000-000000000000")))
      .Static(
          "getBatteryLevel", {},
          SimulatedDevice::Answering(kDeviceTool, "getBatteryLevel", IntSetting("device.batteryLevel", 100)));
  device.AddClass(deviceTool);

  auto application = std::make_shared<DeviceClass>(kApplicationNative);
  application->Maker([] { return std::make_shared<SimulatedObject>(kApplicationNative); })
      .Static("getProductName", {}, SimulatedDevice::Answering(kApplicationNative, "getProductName", [] {
                // The fallback is a setting too, so both are read inside the lambda when the name
                // is asked for, not once at Install. TextSetting makes a callable, which the
                // trailing () runs at once.
                return TextSetting("device.productName", base::HostConfig::Current().GetString(
                                                             "application.productName", "Halcyra"))();
              }));
  device.AddClass(application);

  auto adapter = std::make_shared<DeviceClass>(kNotificationAdapter);
  adapter->Maker([] { return std::make_shared<SimulatedObject>(kNotificationAdapter); })
      .Static("init", {}, Nothing())
      .Static("finish", {}, Nothing())
      .Static("add", {K::String},
              [this](const BridgeValues& args) {
                // Asked before mutex_ is taken, so the lock is not held while the device finds its
                // answer.
                BridgeValue accepted = SimulatedDevice::Instance().Answer(
                    kNotificationAdapter, "add", BoolSetting("device.notificationAccept", true));
                // The answer may be of another kind, so the kind is checked before AsBool. A null
                // text is answered like the others but leaves no entry; a text added twice is kept
                // twice.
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
      .Static("query", {}, SimulatedDevice::Answering(kNotificationAdapter, "query", [this] {
                // notifications() locks mutex_ itself, so this lambda must not: std::mutex cannot
                // be locked twice by one thread.
                return BridgeValue(notifications());
              }));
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
