#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace device {

class SimulatedDevice;

// The native-access classes without callbacks: the device tool (ids and battery level), the
// application's product name and the local-notification adapter. The adapter accepts what "add"
// gets (unless told otherwise), keeps the accepted texts until "clear", and lists them on "query".
class SimulatedNativeAccess {
 public:
  static constexpr const char* kDeviceTool = "com.halcyra.nativeaccess.DeviceTool";
  static constexpr const char* kApplicationNative = "com.halcyra.nativeaccess.ApplicationNative";
  static constexpr const char* kNotificationAdapter =
      "com.halcyra.nativeaccess.LocalNotification.locaNotificationAdapter";

  void Install(SimulatedDevice& device);
  void Reset();

  // The notification texts the adapter keeps, in the order they were added.
  std::vector<std::string> notifications() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> notifications_;
};

}  // namespace device
