#pragma once

#include <cstdint>

#include "platform/channel_records.h"

namespace Halcyra {

// Device identifiers and battery level, from the device's native device-tool class. Device
// failures are raised to the caller.
class DeviceTool {
 public:
  static OptionalText GetUniqueID();
  static OptionalText GetUUID();
  static int32_t GetBatteryLevel();
};

}  // namespace Halcyra
