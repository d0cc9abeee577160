#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "device/bridge_value.h"

namespace device {

class SimulatedDevice;

// What the desktop player's open-file dialog is asked to show.
struct FileDialogRequest {
  std::string title;
  std::string filter;  // the NUL-separated description and pattern pairs
  std::string initialDir;
  std::string defaultExtension;
  int32_t flags = 0;
  int32_t maxFile = 0;
};

// The engine player on the device: its class "com.halcyra.player.HostPlayer" gives the current
// activity (static field "currentActivity"), whose "SelecPhoto"(object name, method name) asks the
// device to pick a picture and report its path to that method of that scene object. A test reports
// the path; it reaches the host through the player's by-name message delivery, which the host
// installs. Also the desktop player's open-file dialog, which answers the path set for it (C++ or
// the setting "device.openFileDialogAnswer") or, with none, the user's cancel.
class SimulatedPlayer {
 public:
  static constexpr const char* kPlayer = "com.halcyra.player.HostPlayer";
  static constexpr const char* kActivity = "com.halcyra.player.HostActivity";

  // Delivers a message (argument text) to the method of the scene object of that name; called on
  // a device thread.
  using MessageDelivery =
      std::function<void(const std::string& object, const std::string& method, const std::string& argument)>;

  void Install(SimulatedDevice& device);
  void Reset();

  // The host's by-name message delivery; kept across Reset.
  void SetMessageDelivery(MessageDelivery delivery);
  // Reports the picked picture to the object and method of the last "SelecPhoto", from a device
  // thread. Throws std::logic_error when no picture was asked for.
  void ReportPhoto(const std::string& path);

  void SetOpenFileAnswer(std::optional<std::string> path);
  // Logged as the call "GetOpenFileNameW" of "Comdlg32.dll"; none when the user cancels.
  std::optional<std::string> ShowOpenFileDialog(const FileDialogRequest& request);

 private:
  mutable std::mutex mutex_;
  ObjectPtr activity_;
  std::optional<std::pair<std::string, std::string>> photoTarget_;
  MessageDelivery delivery_;
  std::optional<std::string> openFileAnswer_;
};

}  // namespace device
