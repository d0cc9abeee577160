#include "platform/dialog_manager.h"

#include <memory>

#include "device/bridge_class.h"
#include "platform/to_main_thread.h"

namespace Halcyra {

namespace {

const device::BridgeClass& DialogManagerClass() {
  static const device::BridgeClass dialogManager("com.halcyra.nativeaccess.DialogManager");
  return dialogManager;
}

}  // namespace

DialogManager::DialogListener::DialogListener(Task callback)
    : BridgeProxy("com.halcyra.nativeaccess.DialogListener"), callback(std::move(callback)) {
  AddMethod("onClick", {}, [this](const device::BridgeValues&) {
    if (this->callback) ToMainThread::PostTask(this->callback);
    return device::BridgeValue();
  });
}

void DialogManager::showMessage(const OptionalText& title, const OptionalText& message,
                                const OptionalText& buttonLabel, Task callback) {
  DialogManagerClass().CallStatic("showMessage", title, message, buttonLabel,
                                  std::make_shared<DialogListener>(std::move(callback)));
}

void DialogManager::showConfirm(const OptionalText& title, const OptionalText& message,
                                const OptionalText& confirmLabel, Task confirm,
                                const OptionalText& cancelLabel, Task cancel) {
  DialogManagerClass().CallStatic("showConfirm", title, message, confirmLabel,
                                  std::make_shared<DialogListener>(std::move(confirm)), cancelLabel,
                                  std::make_shared<DialogListener>(std::move(cancel)));
}

}  // namespace Halcyra
