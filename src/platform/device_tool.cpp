#include "platform/device_tool.h"

#include "device/bridge_class.h"

namespace Halcyra {

namespace {

// The class handle, got on first use and kept for the process.
const device::BridgeClass& DeviceToolClass() {
  static const device::BridgeClass deviceToolClass("com.halcyra.nativeaccess.DeviceTool");
  return deviceToolClass;
}

}  // namespace

OptionalText DeviceTool::GetUniqueID() { return DeviceToolClass().CallStatic("getUniqueID").AsString(); }

OptionalText DeviceTool::GetUUID() { return DeviceToolClass().CallStatic("getUUID").AsString(); }

int32_t DeviceTool::GetBatteryLevel() { return DeviceToolClass().CallStatic("getBatteryLevel").AsInt(); }

}  // namespace Halcyra
