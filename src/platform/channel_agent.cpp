#include "platform/channel_agent.h"

#include <stdexcept>

#include "engine/core/application.h"
#include "platform/android_channel_agent.h"

namespace Halcyra {

ChannelAgent::Slots& ChannelAgent::slots() {
  static Slots slots;
  return slots;
}

const std::shared_ptr<UserInfo>& ChannelAgent::UserData() {
  static const auto user = std::make_shared<UserInfo>();
  return user;
}

const std::shared_ptr<SdkInfo>& ChannelAgent::SdkData() {
  static const auto sdk = std::make_shared<SdkInfo>();
  return sdk;
}

void ChannelAgent::Init() { AndroidChannelAgent::Init(); }

void ChannelAgent::Login() { AndroidChannelAgent::Login(); }

void ChannelAgent::Logout() { AndroidChannelAgent::Logout(); }

OptionalText ChannelAgent::GetAgentId() { return AndroidChannelAgent::GetAgentId(); }

void ChannelAgent::Charge(const OptionalText& orderId, const OptionalText& productId, int32_t count) {
  AndroidChannelAgent::Charge(orderId, productId, count);
}

void ChannelAgent::Pay(const std::shared_ptr<PayRequest>& request) {
  if (!request) throw std::invalid_argument("ChannelAgent.Pay: there is no pay request");
  AndroidChannelAgent::Pay(*request);
}

std::string ChannelAgent::GetProductId(const OptionalText&) { return ""; }

void ChannelAgent::BehaviourTrigger(BehaviourType type) { AndroidChannelAgent::BehaviourTrigger(type); }

void ChannelAgent::BehaviourTriggerParam(BehaviourType type, const OptionalTexts& parameters) {
  AndroidChannelAgent::BehaviourTriggerParam(type, parameters);
}

bool ChannelAgent::SDKHasUpdateVoid() { return AndroidChannelAgent::SDKHasUpdateVoid(); }

bool ChannelAgent::NeedHotCloud() { return AndroidChannelAgent::NeedHotCloud(); }

void ChannelAgent::OpenWebView(const std::string& url) { engine::Application::OpenURL(url); }

void ChannelAgent::FacebookActive(const OptionalText& type) { AndroidChannelAgent::FacebookActive(type); }

std::shared_ptr<SdkInfo> ChannelAgent::GetSDKInfo() {
  AndroidChannelAgent::GetSDKInfo(*SdkData());
  return SdkData();
}

void ChannelAgent::ConnectSdkGM() { AndroidChannelAgent::ConnectSdkGM(); }

void ChannelAgent::SdkShared(const OptionalText& shareType) { AndroidChannelAgent::SdkShared(shareType); }

void ChannelAgent::SetSdkNotify(const OptionalText& notificationType, bool on) {
  AndroidChannelAgent::SetSdkNotify(notificationType, on);
}

void ChannelAgent::IOSPayVerifyResult(const OptionalText&) {}

void ChannelAgent::SetLoginCallBack(std::function<void(std::shared_ptr<LoginData>)> callback) {
  slots().loginCallback.Set(std::move(callback));
}

void ChannelAgent::SetLogoutCallBack(std::function<void(OptionalText)> callback) {
  slots().logoutCallback.Set(std::move(callback));
}

void ChannelAgent::SetUserInfoRefreshAction(std::function<void(std::shared_ptr<UserInfo>)> callback) {
  slots().userInfoRefreshAction.Set(std::move(callback));
}

void ChannelAgent::SetDoExitAction(std::function<void()> callback) {
  slots().doExitAction.Set(std::move(callback));
}

void ChannelAgent::SetChargeCallBack(std::function<void(std::shared_ptr<ChargeData>)> callback) {
  slots().chargeCallback.Set(std::move(callback));
}

void ChannelAgent::SetPayCallBack(std::function<void(std::shared_ptr<PayData>)> callback) {
  slots().payCallback.Set(std::move(callback));
}

void ChannelAgent::SetInitCallBack(std::function<void(OptionalText)> callback) {
  slots().initCallback.Set(std::move(callback));
}

}  // namespace Halcyra
