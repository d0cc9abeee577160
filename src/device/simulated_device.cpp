#include "device/simulated_device.h"

namespace device {

namespace {

// A plain device: fully charged.
const std::map<std::pair<std::string, std::string>, std::string>& PlainAnswers() {
  static const std::map<std::pair<std::string, std::string>, std::string> answers{
      {{"com.halcyra.nativeaccess.DeviceTool", "getBatteryLevel"}, "100"},
  };
  return answers;
}

}  // namespace

SimulatedDevice& SimulatedDevice::Instance() {
  static SimulatedDevice device;
  return device;
}

SimulatedDevice::SimulatedDevice() : answers_(PlainAnswers()) {}

void SimulatedDevice::SetAnswer(const std::string& className, const std::string& method, std::string answer) {
  std::lock_guard lock(mutex_);
  answers_[{className, method}] = std::move(answer);
}

std::optional<std::string> SimulatedDevice::CallStatic(const std::string& className, const std::string& method,
                                                       std::vector<std::string> arguments) {
  std::lock_guard lock(mutex_);
  calls_.push_back(NativeCall{className, method, std::move(arguments)});
  auto found = answers_.find({className, method});
  if (found == answers_.end()) return std::nullopt;
  return found->second;
}

void SimulatedDevice::Record(NativeCall call) {
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
}

std::vector<NativeCall> SimulatedDevice::callLog() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

void SimulatedDevice::Reset() {
  std::lock_guard lock(mutex_);
  answers_ = PlainAnswers();
  calls_.clear();
}

}  // namespace device
