#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "device/bridge_value.h"

namespace device {

class SimulatedDevice;

// A dialog on the device's screen: its texts and, per button, the label and the listener to tell.
struct ShownDialog {
  struct Button {
    std::optional<std::string> label;
    ObjectPtr listener;
  };
  std::optional<std::string> title;
  std::optional<std::string> message;
  std::vector<Button> buttons;  // a message has one; a confirm has confirm, then cancel
};

// A picture the device was asked to pick, waiting for its answer.
struct PickRequest {
  std::string source;  // "camera" or "photo"
  int32_t pickSize = 0;
  int32_t scaleSize = 0;
  ObjectPtr listener;
};

// The native dialogs and the image picker. Each keeps what it was given until a test answers for
// the user, on a device thread, as the device's interface and picker threads would.
class SimulatedDialogs {
 public:
  static constexpr const char* kDialogManager = "com.halcyra.nativeaccess.DialogManager";
  static constexpr const char* kImagePicker = "com.halcyra.nativeaccess.ImagePicker";

  void Install(SimulatedDevice& device);
  void Reset();

  std::vector<ShownDialog> shown() const;
  // Taps the button of a shown dialog: the dialog closes and the button's listener hears "onClick".
  // Throws std::out_of_range for a dialog or button that is not there.
  void Tap(std::size_t dialog, std::size_t button);

  std::vector<PickRequest> pending() const;
  // Answers the oldest pick: its listener hears "onPick" with the two values (strings, objects or
  // nulls). Throws std::logic_error when no pick waits.
  void AnswerPick(const BridgeValue& picked, const BridgeValue& scaled);

 private:
  mutable std::mutex mutex_;
  std::vector<ShownDialog> shown_;
  std::vector<PickRequest> pending_;
};

}  // namespace device
