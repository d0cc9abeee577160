#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/host_config.h"
#include "device/bridge_value.h"

namespace device {

// The simulated classes' own answers that come from a host setting, read when the call is made.
inline std::function<BridgeValue()> TextSetting(std::string key, std::string fallback) {
  return [key = std::move(key), fallback = std::move(fallback)] {
    return BridgeValue(base::HostConfig::Current().GetString(key, fallback));
  };
}

inline std::function<BridgeValue()> BoolSetting(std::string key, bool fallback) {
  return [key = std::move(key), fallback] {
    return BridgeValue(base::HostConfig::Current().GetBool(key, fallback));
  };
}

inline std::function<BridgeValue()> IntSetting(std::string key, int32_t fallback) {
  return [key = std::move(key), fallback] {
    return BridgeValue(static_cast<int32_t>(base::HostConfig::Current().GetInt(key, fallback)));
  };
}

}  // namespace device
