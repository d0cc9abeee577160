#include "device/crash_report_agent.h"

#include "device/simulated_device.h"

namespace device {

void CrashReportAgent::SetDebugMode(bool on) {
  SimulatedDevice::Instance().Record({kClassName, "SetDebugMode", {on ? "true" : "false"}});
}

void CrashReportAgent::Init(const std::string& appId) {
  SimulatedDevice::Instance().Record({kClassName, "Init", {appId}});
}

void CrashReportAgent::EnableUncaughtFailureHandler() {
  SimulatedDevice::Instance().Record({kClassName, "EnableUncaughtFailureHandler", {}});
}

}  // namespace device
