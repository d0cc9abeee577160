#pragma once

#include <cstdint>
#include <memory>

#include "device/bridge_object.h"
#include "platform/channel_records.h"

namespace Halcyra {

// The device side of the channel agent: it gets the SDK's accessor (once, registering its listener
// with it), turns each operation into calls on the SDK's classes and pushes the user information
// before most of them. Main thread.
class AndroidChannelAgent {
 public:
  // Implements the SDK's event listener: each callback copies its answer into a new record on the
  // SDK's thread and posts its delivery to the main thread. A callback whose slot is empty does
  // nothing; one whose copy fails logs the failure and posts nothing.
  class ChannelAgentEventListener : public device::BridgeProxy {
   public:
    ChannelAgentEventListener();
  };

  static void Init();
  static void Login();
  static void Logout();
  static OptionalText GetAgentId();
  static void Charge(const OptionalText& orderId, const OptionalText& productId, int32_t count);
  static void Pay(const PayRequest& request);
  static void BehaviourTrigger(BehaviourType type);
  static void BehaviourTriggerParam(BehaviourType type, const OptionalTexts& parameters);
  static bool SDKHasUpdateVoid();
  static bool NeedHotCloud();
  static void FacebookActive(const OptionalText& type);
  // Reads the SDK's six display flags, then writes them all into the record.
  static void GetSDKInfo(SdkInfo& info);
  static void ConnectSdkGM();
  static void SdkShared(const OptionalText& shareType);
  static void SetSdkNotify(const OptionalText& notificationType, bool on);

  // Lets Lua fill the user information (the refresh callback, when set), then hands it to the SDK.
  static void PushUserInfo();

 private:
  // The SDK's accessor, got and given the listener on first use.
  static const device::ObjectPtr& Activity();
};

}  // namespace Halcyra
