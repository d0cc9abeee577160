#pragma once

#include <cstdint>

namespace Halcyra {

// Device facts from the device's native device-tool class.
class DeviceTool {
 public:
  static constexpr const char* kNativeClass = "com.halcyra.nativeaccess.DeviceTool";

  // The device's answer to "getBatteryLevel"; throws std::runtime_error when the device gives none or
  // one that is not a 32-bit integer.
  static int32_t GetBatteryLevel();
};

}  // namespace Halcyra
