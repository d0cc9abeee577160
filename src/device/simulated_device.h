#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "device/bridge_object.h"
#include "device/bridge_value.h"
#include "device/device_class.h"
#include "device/simulated_channel_agent.h"
#include "device/simulated_dialogs.h"
#include "device/simulated_native_access.h"
#include "device/simulated_player.h"

namespace device {

// One call across the device bridge: the class or object called ("Class" for static calls and new
// objects, "Class@serial" for objects), the method ("<init>" for a new object, "get field" for a
// static field), the arguments as BridgeValue::Describe shows them, and the thread it came from
// ("main", "device" or "other").
struct NativeCall {
  std::string target;
  std::string method;
  std::vector<std::string> arguments;
  std::string thread;
  bool operator==(const NativeCall&) const = default;
};

// The phone as the headless host sees it: the vendor classes the host calls, with a log of every
// call. Its classes answer what C++ code or the "device.*" settings say (docs/device.md); a class can
// be taken away and any method made to throw. Callbacks of the device come on device threads only,
// started and joined by the calls below, so no device thread outlives the call that started it.
// Callable from any thread.
class SimulatedDevice {
 public:
  static SimulatedDevice& Instance();

  // The bridge, as BridgeClass and BridgeObject reach it. Each call is logged, then fails as set,
  // then runs the method its name and argument kinds select; BridgeError for anything missing.
  void RequireClass(const std::string& className);
  BridgeValue CallStatic(const std::string& className, const std::string& method, const BridgeValues& args);
  BridgeValue GetStatic(const std::string& className, const std::string& field);
  ObjectPtr NewObject(const std::string& className);
  BridgeValue CallObject(BridgeObject& object, const std::string& method, const BridgeValues& args);
  // Serial numbers count per class from 1, and start again after Reset.
  int NextSerial(const std::string& className);

  // The classes. Adding one replaces the class of the same name.
  void AddClass(std::shared_ptr<const DeviceClass> deviceClass);
  void RemoveClass(const std::string& className);
  bool HasClass(const std::string& className) const;

  // What a method of a class (static, or of its objects) answers: the queued answers first, one a
  // call, then the one set, then the class's own answer.
  void SetAnswer(const std::string& className, const std::string& method, BridgeValue answer);
  void QueueAnswers(const std::string& className, const std::string& method, BridgeValues answers);
  BridgeValue Answer(const std::string& className, const std::string& method,
                     const std::function<BridgeValue()>& ownAnswer);
  // A method body that answers as Answer does.
  static BridgeMethod::Body Answering(std::string className, std::string method,
                                      std::function<BridgeValue()> ownAnswer);
  // Calls of the method (static, or of the class's objects) throw a device exception from now on.
  void SetFailure(const std::string& className, const std::string& method, std::string message);

  // Whether Init, Login, Logout, Charge and Pay of the channel agent answer by themselves (on by
  // default and after Reset).
  void SetAutoAnswers(bool on);
  bool autoAnswers() const;

  // Device threads: runs the work on a new device thread and joins it; failures come back to the
  // caller. The second form starts count threads that begin together, each given its index.
  static void RunOnDeviceThread(const std::function<void()>& work);
  static void RunOnDeviceThreads(int count, const std::function<void(int)>& work);
  static bool IsDeviceThread();

  void Record(NativeCall call);
  std::vector<NativeCall> callLog() const;
  // The calls to the class and to its objects, in order.
  std::vector<NativeCall> CallsTo(std::string_view className) const;
  void ClearLog();

  SimulatedChannelAgent& channelAgent() { return channelAgent_; }
  SimulatedNativeAccess& nativeAccess() { return nativeAccess_; }
  SimulatedDialogs& dialogs() { return dialogs_; }
  SimulatedPlayer& player() { return player_; }

  // Back to the plain device: every class present with its own answers, no failures, an empty log,
  // no open dialog or pick, answers on. The channel agent's accessor stays, as it lives for the process.
  void Reset();

 private:
  SimulatedDevice();
  void InstallClasses();
  // Logs the call and throws when it is set to fail.
  void Enter(const std::string& className, const std::string& target, const std::string& method,
             const BridgeValues& args);
  std::shared_ptr<const DeviceClass> ClassOrThrow(const std::string& className) const;

  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<const DeviceClass>, std::less<>> classes_;
  std::map<std::pair<std::string, std::string>, BridgeValue> answers_;
  std::map<std::pair<std::string, std::string>, BridgeValues> queuedAnswers_;
  std::map<std::pair<std::string, std::string>, std::string> failures_;
  std::map<std::string, int> serials_;
  std::vector<NativeCall> calls_;
  bool autoAnswers_ = true;

  SimulatedChannelAgent channelAgent_;
  SimulatedNativeAccess nativeAccess_;
  SimulatedDialogs dialogs_;
  SimulatedPlayer player_;
};

}  // namespace device
