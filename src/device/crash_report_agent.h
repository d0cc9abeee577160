#pragma once

#include <string>

namespace device {

// The crash-report service's agent on the phone. The simulated one logs each call on the simulated
// device under the class name "CrashReportAgent", its arguments as texts.
class CrashReportAgent {
 public:
  static constexpr const char* kClassName = "CrashReportAgent";

  static void SetDebugMode(bool on);
  static void Init(const std::string& appId);
  // Reports failures that nothing else caught.
  static void EnableUncaughtFailureHandler();
  // The user the next reports are filed under.
  static void SetUserId(const std::string& userId);
  // The agent's defaults: distribution channel, version, user kind, and how long after launch the
  // agent starts on the device, in the agent's own unit.
  static void ConfigDefault(const std::string& channel, const std::string& version,
                            const std::string& userType, int delayInitTime);
  // Whether the application quits by itself after a crash.
  static void ConfigAutoQuitApplication(bool autoQuit);
};

}  // namespace device
