#pragma once

#include <string>

namespace device {

// The crash-report service's agent on the phone. The simulated one logs each call on the simulated
// device under the class name "CrashReportAgent".
class CrashReportAgent {
 public:
  static constexpr const char* kClassName = "CrashReportAgent";

  static void SetDebugMode(bool on);
  static void Init(const std::string& appId);
  // Reports failures that nothing else caught.
  static void EnableUncaughtFailureHandler();
};

}  // namespace device
