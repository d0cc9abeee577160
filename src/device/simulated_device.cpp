#include "device/simulated_device.h"

#include <exception>
#include <latch>
#include <thread>

#include "device/bridge_error.h"
#include "engine/core/main_thread.h"

namespace device {

namespace {

thread_local bool on_device_thread = false;

std::string ThreadName() {
  if (on_device_thread) return "device";
  return engine::IsMainThread() ? "main" : "other";
}

std::vector<std::string> Describe(const BridgeValues& args) {
  std::vector<std::string> texts;
  texts.reserve(args.size());
  for (const BridgeValue& arg : args) texts.push_back(arg.Describe());
  return texts;
}

std::string Signature(const std::string& method, const BridgeValues& args) {
  std::string text = method + "(";
  for (std::size_t i = 0; i < args.size(); ++i) text += std::string(i ? ", " : "") + KindName(args[i].kind());
  return text + ")";
}

[[noreturn]] void ThrowNoMethod(const std::string& className, const std::string& method,
                                const BridgeValues& args) {
  throw BridgeError("java.lang.NoSuchMethodError", className + "." + Signature(method, args), "");
}

BridgeValue Run(const BridgeMethod* method, const std::string& className, const std::string& name,
                const BridgeValues& args) {
  if (!method) ThrowNoMethod(className, name, args);
  return method->body(args);
}

}  // namespace

SimulatedDevice& SimulatedDevice::Instance() {
  static SimulatedDevice device;
  return device;
}

SimulatedDevice::SimulatedDevice() { InstallClasses(); }

void SimulatedDevice::InstallClasses() {
  channelAgent_.Install(*this);
  nativeAccess_.Install(*this);
  dialogs_.Install(*this);
  player_.Install(*this);
}

std::shared_ptr<const DeviceClass> SimulatedDevice::ClassOrThrow(const std::string& className) const {
  std::lock_guard lock(mutex_);
  auto found = classes_.find(className);
  if (found == classes_.end()) throw BridgeError("java.lang.ClassNotFoundException", className, "");
  return found->second;
}

void SimulatedDevice::Enter(const std::string& className, const std::string& target,
                            const std::string& method, const BridgeValues& args) {
  std::lock_guard lock(mutex_);
  calls_.push_back(NativeCall{target, method, Describe(args), ThreadName()});
  auto failure = failures_.find({className, method});
  if (failure != failures_.end()) {
    throw BridgeError("java.lang.RuntimeException", failure->second,
                      "\tat " + className + "." + method + "(Simulated device)");
  }
}

void SimulatedDevice::RequireClass(const std::string& className) { ClassOrThrow(className); }

BridgeValue SimulatedDevice::CallStatic(const std::string& className, const std::string& method,
                                        const BridgeValues& args) {
  std::shared_ptr<const DeviceClass> cls = ClassOrThrow(className);
  Enter(className, className, method, args);
  return Run(FindMethod(cls->statics(), method, args), className, method, args);
}

BridgeValue SimulatedDevice::GetStatic(const std::string& className, const std::string& field) {
  std::shared_ptr<const DeviceClass> cls = ClassOrThrow(className);
  Enter(className, className, "get " + field, {});
  const std::function<BridgeValue()>* value = cls->FindField(field);
  if (!value) throw BridgeError("java.lang.NoSuchFieldError", className + "." + field, "");
  return (*value)();
}

ObjectPtr SimulatedDevice::NewObject(const std::string& className) {
  std::shared_ptr<const DeviceClass> cls = ClassOrThrow(className);
  Enter(className, className, "<init>", {});
  if (!cls->maker()) ThrowNoMethod(className, "<init>", {});
  return cls->maker()();
}

BridgeValue SimulatedDevice::CallObject(BridgeObject& object, const std::string& method,
                                        const BridgeValues& args) {
  Enter(object.className(), object.Describe(), method, args);
  return Run(FindMethod(object.methods(), method, args), object.className(), method, args);
}

int SimulatedDevice::NextSerial(const std::string& className) {
  std::lock_guard lock(mutex_);
  return ++serials_[className];
}

void SimulatedDevice::AddClass(std::shared_ptr<const DeviceClass> deviceClass) {
  std::lock_guard lock(mutex_);
  std::string name = deviceClass->name();
  classes_[name] = std::move(deviceClass);
}

void SimulatedDevice::RemoveClass(const std::string& className) {
  std::lock_guard lock(mutex_);
  classes_.erase(className);
}

bool SimulatedDevice::HasClass(const std::string& className) const {
  std::lock_guard lock(mutex_);
  return classes_.contains(className);
}

void SimulatedDevice::SetAnswer(const std::string& className, const std::string& method, BridgeValue answer) {
  std::lock_guard lock(mutex_);
  answers_[{className, method}] = std::move(answer);
}

void SimulatedDevice::QueueAnswers(const std::string& className, const std::string& method,
                                   BridgeValues answers) {
  std::lock_guard lock(mutex_);
  BridgeValues& queue = queuedAnswers_[{className, method}];
  queue.insert(queue.end(), answers.begin(), answers.end());
}

BridgeValue SimulatedDevice::Answer(const std::string& className, const std::string& method,
                                    const std::function<BridgeValue()>& ownAnswer) {
  {
    std::lock_guard lock(mutex_);
    auto queued = queuedAnswers_.find({className, method});
    if (queued != queuedAnswers_.end() && !queued->second.empty()) {
      BridgeValue answer = queued->second.front();
      queued->second.erase(queued->second.begin());
      return answer;
    }
    auto set = answers_.find({className, method});
    if (set != answers_.end()) return set->second;
  }
  return ownAnswer();
}

BridgeMethod::Body SimulatedDevice::Answering(std::string className, std::string method,
                                              std::function<BridgeValue()> ownAnswer) {
  return [className = std::move(className), method = std::move(method), ownAnswer = std::move(ownAnswer)](
             const BridgeValues&) { return Instance().Answer(className, method, ownAnswer); };
}

void SimulatedDevice::SetFailure(const std::string& className, const std::string& method,
                                 std::string message) {
  std::lock_guard lock(mutex_);
  failures_[{className, method}] = std::move(message);
}

void SimulatedDevice::SetAutoAnswers(bool on) {
  std::lock_guard lock(mutex_);
  autoAnswers_ = on;
}

bool SimulatedDevice::autoAnswers() const {
  std::lock_guard lock(mutex_);
  return autoAnswers_;
}

void SimulatedDevice::RunOnDeviceThread(const std::function<void()>& work) {
  RunOnDeviceThreads(1, [&work](int) { work(); });
}

void SimulatedDevice::RunOnDeviceThreads(int count, const std::function<void(int)>& work) {
  std::latch start(count);
  std::vector<std::exception_ptr> failures(static_cast<std::size_t>(count));
  std::vector<std::thread> threads;
  threads.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    threads.emplace_back([&, i] {
      on_device_thread = true;
      start.arrive_and_wait();
      try {
        work(i);
      } catch (...) {
        failures[static_cast<std::size_t>(i)] = std::current_exception();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

bool SimulatedDevice::IsDeviceThread() { return on_device_thread; }

void SimulatedDevice::Record(NativeCall call) {
  call.thread = ThreadName();
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
}

std::vector<NativeCall> SimulatedDevice::callLog() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<NativeCall> SimulatedDevice::CallsTo(std::string_view className) const {
  std::lock_guard lock(mutex_);
  std::vector<NativeCall> calls;
  for (const NativeCall& call : calls_) {
    std::string_view target = call.target;
    if (target == className || (target.starts_with(className) && target.size() > className.size() &&
                                target[className.size()] == '@')) {
      calls.push_back(call);
    }
  }
  return calls;
}

void SimulatedDevice::ClearLog() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

void SimulatedDevice::Reset() {
  {
    std::lock_guard lock(mutex_);
    classes_.clear();
    answers_.clear();
    queuedAnswers_.clear();
    failures_.clear();
    serials_.clear();
    calls_.clear();
    autoAnswers_ = true;
  }
  channelAgent_.Reset();
  nativeAccess_.Reset();
  dialogs_.Reset();
  player_.Reset();
  InstallClasses();
}

}  // namespace device
