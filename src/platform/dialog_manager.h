#pragma once

#include "device/bridge_object.h"
#include "foundation/task.h"
#include "platform/channel_records.h"

namespace Halcyra {

// The device's native message and confirm dialogs. A button's callback runs on the main thread in
// the frame after the tap. Device failures are raised to the caller.
class DialogManager {
 public:
  // Implements the device's dialog listener for one button: a tap posts its callback to the main
  // thread; without a callback it posts nothing.
  class DialogListener : public device::BridgeProxy {
   public:
    explicit DialogListener(Task callback);

    const Task callback;
  };

  static void showMessage(const OptionalText& title, const OptionalText& message,
                          const OptionalText& buttonLabel, Task callback);
  static void showConfirm(const OptionalText& title, const OptionalText& message,
                          const OptionalText& confirmLabel, Task confirm, const OptionalText& cancelLabel,
                          Task cancel);
};

}  // namespace Halcyra
