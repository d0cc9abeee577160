#include "device/crash_report_agent.h"

#include "device/simulated_device.h"

namespace device {

namespace {

const char* Flag(bool on) { return on ? "true" : "false"; }

}  // namespace

void CrashReportAgent::SetDebugMode(bool on) {
  SimulatedDevice::Instance().Record({kClassName, "SetDebugMode", {Flag(on)}});
}

void CrashReportAgent::Init(const std::string& appId) {
  SimulatedDevice::Instance().Record({kClassName, "Init", {appId}});
}

void CrashReportAgent::EnableUncaughtFailureHandler() {
  SimulatedDevice::Instance().Record({kClassName, "EnableUncaughtFailureHandler", {}});
}

void CrashReportAgent::SetUserId(const std::string& userId) {
  SimulatedDevice::Instance().Record({kClassName, "SetUserId", {userId}});
}

void CrashReportAgent::ConfigDefault(const std::string& channel, const std::string& version,
                                     const std::string& userType, int delayInitTime) {
  SimulatedDevice::Instance().Record(
      {kClassName, "ConfigDefault", {channel, version, userType, std::to_string(delayInitTime)}});
}

void CrashReportAgent::ConfigAutoQuitApplication(bool autoQuit) {
  SimulatedDevice::Instance().Record({kClassName, "ConfigAutoQuitApplication", {Flag(autoQuit)}});
}

}  // namespace device
