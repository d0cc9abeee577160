#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace device {

// One call that host code made into the phone's vendor classes.
struct NativeCall {
  std::string className;
  std::string method;
  std::vector<std::string> arguments;
  bool operator==(const NativeCall&) const = default;
};

// The phone as the headless host sees it: the vendor classes' static methods answer what was
// configured for them, and every call is logged so that tests can see what the host asked. It starts
// with the answers a plain device gives. Callable from any thread, as device SDK threads would.
class SimulatedDevice {
 public:
  static SimulatedDevice& Instance();

  // What the static method of the class answers from now on.
  void SetAnswer(const std::string& className, const std::string& method, std::string answer);
  // Logs the call and gives the configured answer, or none when the method has none.
  std::optional<std::string> CallStatic(const std::string& className, const std::string& method,
                                        std::vector<std::string> arguments = {});
  void Record(NativeCall call);
  std::vector<NativeCall> callLog() const;
  // Back to the plain device's answers, with an empty call log.
  void Reset();

 private:
  SimulatedDevice();

  mutable std::mutex mutex_;
  std::map<std::pair<std::string, std::string>, std::string> answers_;
  std::vector<NativeCall> calls_;
};

}  // namespace device
