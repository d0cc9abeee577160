#include "platform/device_tool.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

#include "device/simulated_device.h"

namespace Halcyra {

int32_t DeviceTool::GetBatteryLevel() {
  std::optional<std::string> answer = device::SimulatedDevice::Instance().CallStatic(kNativeClass, "getBatteryLevel");
  if (!answer) throw std::runtime_error(std::string(kNativeClass) + ".getBatteryLevel: the device does not answer");
  int32_t level = 0;
  auto [end, error] = std::from_chars(answer->data(), answer->data() + answer->size(), level);
  if (error != std::errc() || end != answer->data() + answer->size())
    throw std::runtime_error(std::string(kNativeClass) + ".getBatteryLevel answered \"" + *answer +
                             "\", not a 32-bit integer");
  return level;
}

}  // namespace Halcyra
