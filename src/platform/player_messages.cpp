#include "platform/player_messages.h"

#include "device/simulated_device.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "platform/select_image.h"
#include "platform/to_main_thread.h"

namespace Vesk {

void DeliverPlayerMessage(const std::string& objectName, const std::string& methodName,
                          const std::string& argument) {
  Halcyra::ToMainThread::PostTask([objectName, methodName, argument] {
    engine::GameObject* target = engine::GameObject::Find(objectName);
    SelectImage* receiver = target ? target->GetComponent<SelectImage>() : nullptr;
    if (receiver && methodName == "AndroidSaveHeadImageOver") {
      receiver->AndroidSaveHeadImageOver(argument);
      return;
    }
    engine::Debug::LogError("SendMessage: " + objectName + " has no receiver " + methodName + "; dropped");
  });
}

namespace {

const bool kInstalled = [] {
  device::SimulatedDevice::Instance().player().SetMessageDelivery(&DeliverPlayerMessage);
  return true;
}();

}  // namespace

}  // namespace Vesk
