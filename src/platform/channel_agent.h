#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/callback_slot.h"
#include "platform/channel_records.h"

namespace Halcyra {

// The account channel as Lua reaches it: SDK start-up, login and logout, payment and charge,
// behaviour reports, display flags, sharing, notification switches and a web page. The channel's
// answers come back through the callback slots, always on the main thread. On the device every
// operation goes to AndroidChannelAgent; device failures are errors raised to the caller.
class ChannelAgent {
 public:
  struct Slots {
    CallbackSlot<std::shared_ptr<LoginData>> loginCallback;
    CallbackSlot<OptionalText> logoutCallback;
    CallbackSlot<std::shared_ptr<UserInfo>> userInfoRefreshAction;
    CallbackSlot<> doExitAction;
    CallbackSlot<std::shared_ptr<ChargeData>> chargeCallback;
    CallbackSlot<std::shared_ptr<PayData>> payCallback;
    CallbackSlot<OptionalText> initCallback;
  };
  // The seven slots; the device bridge reads them from the channel's threads.
  static Slots& slots();

  // The one user-information record, handed to the channel before most operations.
  static const std::shared_ptr<UserInfo>& UserData();
  // The channel's display flags, refreshed by GetSDKInfo.
  static const std::shared_ptr<SdkInfo>& SdkData();

  static void Init();
  static void Login();
  static void Logout();
  static OptionalText GetAgentId();
  static void Charge(const OptionalText& orderId, const OptionalText& productId, int32_t count);
  static void Pay(const std::shared_ptr<PayRequest>& request);
  // Always the empty string.
  static std::string GetProductId(const OptionalText& key);
  static void BehaviourTrigger(BehaviourType type);
  static void BehaviourTriggerParam(BehaviourType type, const OptionalTexts& parameters);
  static bool SDKHasUpdateVoid();
  static bool NeedHotCloud();
  // Opens the page with the engine's open-URL service; the channel is not involved.
  static void OpenWebView(const std::string& url);
  static void FacebookActive(const OptionalText& type);
  static std::shared_ptr<SdkInfo> GetSDKInfo();
  static void ConnectSdkGM();
  static void SdkShared(const OptionalText& shareType);
  static void SetSdkNotify(const OptionalText& notificationType, bool on);
  // Nothing on this platform.
  static void IOSPayVerifyResult(const OptionalText& result);

  // Replace a slot; none clears it.
  static void SetLoginCallBack(std::function<void(std::shared_ptr<LoginData>)> callback);
  static void SetLogoutCallBack(std::function<void(OptionalText)> callback);
  static void SetUserInfoRefreshAction(std::function<void(std::shared_ptr<UserInfo>)> callback);
  static void SetDoExitAction(std::function<void()> callback);
  static void SetChargeCallBack(std::function<void(std::shared_ptr<ChargeData>)> callback);
  static void SetPayCallBack(std::function<void(std::shared_ptr<PayData>)> callback);
  static void SetInitCallBack(std::function<void(OptionalText)> callback);
};

}  // namespace Halcyra
