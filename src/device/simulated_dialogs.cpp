#include "device/simulated_dialogs.h"

#include <memory>
#include <stdexcept>

#include "device/simulated_device.h"

namespace device {

namespace {

using K = ValueKind;

}  // namespace

void SimulatedDialogs::Install(SimulatedDevice& device) {
  auto dialogs = std::make_shared<DeviceClass>(kDialogManager);
  dialogs->Static("showMessage", {K::String, K::String, K::String, K::Object},
                  [this](const BridgeValues& args) {
                    std::lock_guard lock(mutex_);
                    shown_.push_back(
                        {args[0].AsString(), args[1].AsString(), {{args[2].AsString(), args[3].AsObject()}}});
                    return BridgeValue();
                  });
  dialogs->Static("showConfirm", {K::String, K::String, K::String, K::Object, K::String, K::Object},
                  [this](const BridgeValues& args) {
                    std::lock_guard lock(mutex_);
                    shown_.push_back({args[0].AsString(),
                                      args[1].AsString(),
                                      {{args[2].AsString(), args[3].AsObject()},
                                       {args[4].AsString(), args[5].AsObject()}}});
                    return BridgeValue();
                  });
  device.AddClass(dialogs);

  auto picker = std::make_shared<DeviceClass>(kImagePicker);
  for (const char* source : {"camera", "photo"}) {
    std::string method = std::string(source) == "camera" ? "pickFromCamera" : "pickFromPhoto";
    picker->Static(method, {K::Int, K::Int, K::Object}, [this, source](const BridgeValues& args) {
      std::lock_guard lock(mutex_);
      pending_.push_back({source, args[0].AsInt(), args[1].AsInt(), args[2].AsObject()});
      return BridgeValue();
    });
  }
  device.AddClass(picker);
}

void SimulatedDialogs::Reset() {
  std::lock_guard lock(mutex_);
  shown_.clear();
  pending_.clear();
}

std::vector<ShownDialog> SimulatedDialogs::shown() const {
  std::lock_guard lock(mutex_);
  return shown_;
}

void SimulatedDialogs::Tap(std::size_t dialog, std::size_t button) {
  ObjectPtr listener;
  {
    std::lock_guard lock(mutex_);
    ShownDialog& tapped = shown_.at(dialog);
    listener = tapped.buttons.at(button).listener;
    shown_.erase(shown_.begin() + static_cast<std::ptrdiff_t>(dialog));
  }
  if (listener) SimulatedDevice::RunOnDeviceThread([&] { listener->Call("onClick"); });
}

std::vector<PickRequest> SimulatedDialogs::pending() const {
  std::lock_guard lock(mutex_);
  return pending_;
}

void SimulatedDialogs::AnswerPick(const BridgeValue& picked, const BridgeValue& scaled) {
  PickRequest request;
  {
    std::lock_guard lock(mutex_);
    if (pending_.empty()) throw std::logic_error("no picture is being picked");
    request = pending_.front();
    pending_.erase(pending_.begin());
  }
  if (request.listener) {
    SimulatedDevice::RunOnDeviceThread([&] { request.listener->Invoke("onPick", {picked, scaled}); });
  }
}

}  // namespace device
