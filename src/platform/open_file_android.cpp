#include "platform/open_file_android.h"

#include "device/bridge_class.h"
#include "device/bridge_object.h"
#include "device/simulated_player.h"
#include "engine/core/console.h"

namespace Vesk {

void OpenFileAndroid::Init() {
  if (activity_) return;
  activity_ = device::BridgeClass(device::SimulatedPlayer::kPlayer).GetStatic("currentActivity").AsObject();
}

void OpenFileAndroid::SelectPhoto(const std::string& objectName, const std::string& methodName) {
  if (objectName.empty()) {
    engine::Debug::LogError("传入的obj名字为空！");
    return;
  }
  Init();
  if (!activity_) {
    engine::Debug::LogError("OpenFileAndroid::SelectPhoto: the player has no current activity");
    return;
  }
  activity_->Call("SelecPhoto", objectName, methodName);
}

}  // namespace Vesk
