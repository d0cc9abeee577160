/*
 * Plays the part of the engine player: it remembers who asked for a picture, passes a reported
 * path on to them, and answers the open-file dialog. SelecPhoto must come before ReportPhoto,
 * which needs its target. One mutex guards the state, as calls may come from several threads.
 */
#include "device/simulated_player.h"

#include <memory>
#include <stdexcept>

#include "base/host_config.h"
#include "device/simulated_device.h"
#include "device/simulated_object.h"

namespace device {

void SimulatedPlayer::Install(SimulatedDevice& device) {
  auto player = std::make_shared<DeviceClass>(kPlayer);
  player->Field("currentActivity", [this] {
    std::lock_guard lock(mutex_);
    // Made at the first read and kept, so later reads give the same object until Reset drops it.
    if (!activity_) {
      auto activity = std::make_shared<SimulatedObject>(kActivity);
      activity->Method(
          "SelecPhoto", {ValueKind::String, ValueKind::String}, [this](const BridgeValues& args) {
            // Runs when SelecPhoto is called, after the outer lambda has let go of mutex_, so the
            // two locks do not nest.
            std::lock_guard lock(mutex_);
            photoTarget_.emplace(args[0].AsString().value_or(""), args[1].AsString().value_or(""));
            return BridgeValue();
          });
      activity_ = activity;
    }
    return BridgeValue(activity_);
  });
  device.AddClass(player);
}

void SimulatedPlayer::Reset() {
  std::lock_guard lock(mutex_);
  activity_.reset();
  photoTarget_.reset();
  openFileAnswer_.reset();
}

void SimulatedPlayer::SetMessageDelivery(MessageDelivery delivery) {
  std::lock_guard lock(mutex_);
  delivery_ = std::move(delivery);
}

void SimulatedPlayer::ReportPhoto(const std::string& path) {
  std::pair<std::string, std::string> target;
  MessageDelivery delivery;
  {
    // Target and delivery are copied out so that the delivery runs unlocked; it may lead to
    // another SelecPhoto, which takes mutex_. The target stays set, so a second report reaches it
    // too.
    std::lock_guard lock(mutex_);
    if (!photoTarget_) throw std::logic_error("no picture was asked for");
    target = *photoTarget_;
    delivery = delivery_;
  }
  if (!delivery) return;
  SimulatedDevice::RunOnDeviceThread([&] { delivery(target.first, target.second, path); });
}

void SimulatedPlayer::SetOpenFileAnswer(std::optional<std::string> path) {
  std::lock_guard lock(mutex_);
  openFileAnswer_ = std::move(path);
}

std::optional<std::string> SimulatedPlayer::ShowOpenFileDialog(const FileDialogRequest& request) {
  SimulatedDevice::Instance().Record(
      {"Comdlg32.dll",
       "GetOpenFileNameW",
       {BridgeValue(request.title).Describe(), BridgeValue(request.filter).Describe(),
        BridgeValue(request.initialDir).Describe(), BridgeValue(request.defaultExtension).Describe(),
        BridgeValue(request.flags).Describe(), BridgeValue(request.maxFile).Describe()},
       ""});
  std::lock_guard lock(mutex_);
  // A path set in code wins over the setting, even an empty one; an empty setting counts as
  // cancel.
  if (openFileAnswer_) return openFileAnswer_;
  std::string configured = base::HostConfig::Current().GetString("device.openFileDialogAnswer", "");
  if (configured.empty()) return std::nullopt;
  return configured;
}

}  // namespace device
