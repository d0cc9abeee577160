#include "device/simulated_channel_agent.h"

#include <chrono>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/host_config.h"
#include "device/setting_answers.h"
#include "device/simulated_device.h"
#include "device/simulated_object.h"

namespace device {

namespace {

using K = ValueKind;

std::string NowStamp() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

std::string Setting(const char* key, const char* fallback) {
  return base::HostConfig::Current().GetString(key, fallback);
}

ObjectPtr Result(const char* className, std::vector<std::pair<std::string, BridgeValue>> getters,
                 const std::map<std::string, BridgeValue>& changes) {
  for (auto& [getter, value] : getters) {
    if (auto change = changes.find(getter); change != changes.end()) value = change->second;
  }
  for (const auto& [getter, value] : changes) {
    bool known = false;
    for (const auto& entry : getters) known = known || entry.first == getter;
    if (!known) getters.emplace_back(getter, value);
  }
  return SimulatedObject::Record(className, getters);
}

ObjectPtr SdkInfo() {
  const base::HostConfig& config = base::HostConfig::Current();
  auto number = [&](const char* key) { return BridgeValue(static_cast<int32_t>(config.GetInt(key, 0))); };
  return SimulatedObject::Record(
      SimulatedChannelAgent::kSdkInfo,
      {{"GetFacebookShow", number("device.sdkInfo.facebookShow")},
       {"GetMorePayShow", number("device.sdkInfo.morePayShow")},
       {"GetFacebookEffectShow", number("device.sdkInfo.facebookEffectShow")},
       {"GetEvalShow", number("device.sdkInfo.evalShow")},
       {"GetSDKInfoZoneId", BridgeValue(config.GetString("device.sdkInfo.zoneId", ""))},
       {"GetSDKInfoReady", BridgeValue(config.GetBool("device.sdkInfo.ready", true))}});
}

BridgeMethod::Body Answering(const char* method, std::function<BridgeValue()> ownAnswer) {
  return SimulatedDevice::Answering(SimulatedChannelAgent::kAccessor, method, std::move(ownAnswer));
}

std::shared_ptr<SimulatedObject> SetterObject(const char* className,
                                              const std::vector<std::pair<const char*, ValueKind>>& setters) {
  auto object = std::make_shared<SimulatedObject>(className);
  for (const auto& [setter, kind] : setters) object->Sink(setter, {kind});
  return object;
}

}  // namespace

ObjectPtr SimulatedChannelAgent::LoginResult(const std::map<std::string, BridgeValue>& changes) {
  return Result(kLoginResult,
                {{"GetAccountId", BridgeValue(Setting("device.accountId", "simulated-account"))},
                 {"GetToken", BridgeValue("simulated-token")},
                 {"GetUserName", BridgeValue("Simulated Player")},
                 {"GetError", BridgeValue("")},
                 {"GetDynamicParams", BridgeValue(StringArray{})},
                 {"GetTimeStamp", BridgeValue(NowStamp())},
                 {"GetCustomArray", BridgeValue(SimulatedObject::Map({}))}},
                changes);
}

ObjectPtr SimulatedChannelAgent::ChargeResult(const std::map<std::string, BridgeValue>& changes) {
  std::vector<std::pair<std::string, BridgeValue>> getters;
  for (const char* getter : {"GetOpenId", "GetOpenKey", "GetPayToken", "GetPf", "GetPfKey", "GetSessionType",
                             "GetUrl", "GetError", "GetOrderId", "GetProductId"}) {
    getters.emplace_back(getter, BridgeValue(""));
  }
  getters.emplace_back("GetSessionId", BridgeValue("simulated-session"));
  getters.emplace_back("GetTimeStamp", BridgeValue(NowStamp()));
  getters.emplace_back("GetDynamicParams", BridgeValue(StringArray{}));
  return Result(kChargeResult, std::move(getters), changes);
}

ObjectPtr SimulatedChannelAgent::PayResult(const std::map<std::string, BridgeValue>& changes) {
  return Result(kPayResult,
                {{"GetSessionId", BridgeValue("simulated-session")},
                 {"GetTimeStamp", BridgeValue(NowStamp())},
                 {"GetError", BridgeValue("")},
                 {"GetUserData", BridgeValue("")}},
                changes);
}

void SimulatedChannelAgent::Install(SimulatedDevice& device) {
  auto accessor = std::make_shared<DeviceClass>(kAccessor);
  accessor->Static("Singleton", {}, [this](const BridgeValues&) { return BridgeValue(Accessor()); });
  device.AddClass(accessor);

  auto userInfo = std::make_shared<DeviceClass>(kUserInfo);
  userInfo->Maker([] {
    return SetterObject(kUserInfo, {{"SetRoleId", K::Int},
                                    {"SetRoleName", K::String},
                                    {"SetRoleLevel", K::Int},
                                    {"SetProfession", K::String},
                                    {"SetZoneId", K::Int},
                                    {"SetZoneName", K::String},
                                    {"SetCurrency", K::Int},
                                    {"SetDiamond", K::Int},
                                    {"SetVip", K::Int},
                                    {"SetPartyName", K::String},
                                    {"SetSign", K::String},
                                    {"SetAccountId", K::String},
                                    {"SetLoginUrl", K::String},
                                    {"SetChargeUrl", K::String},
                                    {"SetIP", K::String},
                                    {"SetRoleCreateTime", K::String}});
  });
  device.AddClass(userInfo);

  auto payRequest = std::make_shared<DeviceClass>(kPayRequest);
  payRequest->Maker([] {
    return SetterObject(kPayRequest, {{"SetOrderId", K::String},
                                      {"SetProductId", K::String},
                                      {"SetProductName", K::String},
                                      {"SetProductDescription", K::String},
                                      {"SetCount", K::Int},
                                      {"SetMoneyAmount", K::Int},
                                      {"SetCurrencyAmount", K::Int},
                                      {"SetCurrencyName", K::String}});
  });
  device.AddClass(payRequest);
}

ObjectPtr SimulatedChannelAgent::Accessor() {
  std::lock_guard lock(mutex_);
  ++singletonCalls_;
  if (accessor_) return accessor_;
  auto accessor = std::make_shared<SimulatedObject>(kAccessor);
  accessor->Method("SetEventListener", {K::Object}, [this](const BridgeValues& args) {
    std::lock_guard lock(mutex_);
    listener_ = args[0].AsObject();
    return BridgeValue();
  });
  accessor->Method("Init", {}, [this](const BridgeValues&) {
    Answer("onInit", {BridgeValue("success")});
    return BridgeValue();
  });
  accessor->Method("Login", {}, [this](const BridgeValues&) {
    Answer("onLogin", {BridgeValue(LoginResult())});
    return BridgeValue();
  });
  accessor->Method("Logout", {}, [this](const BridgeValues&) {
    Answer("onLogout", {BridgeValue("logout")});
    return BridgeValue();
  });
  accessor->Method("Charge", {K::String, K::String, K::Int}, [this](const BridgeValues& args) {
    Answer("onCharge", {BridgeValue(ChargeResult({{"GetOrderId", args[0]}, {"GetProductId", args[1]}}))});
    return BridgeValue();
  });
  accessor->Method("Pay", {K::Object}, [this](const BridgeValues&) {
    Answer("onPay", {BridgeValue(PayResult())});
    return BridgeValue();
  });
  accessor->Method("AgentId", {}, Answering("AgentId", TextSetting("device.agentId", "halcyra")))
      .Method("SDKHasUpdateVoid", {},
              Answering("SDKHasUpdateVoid", BoolSetting("device.sdkHasUpdate", false)))
      .Method("NeedHotCloud", {}, Answering("NeedHotCloud", BoolSetting("device.needHotCloud", false)))
      .Method("GetSdkInfo", {}, Answering("GetSdkInfo", [] { return BridgeValue(SdkInfo()); }));
  accessor->Sink("OnUserInfoGet", {K::Object})
      .Sink("OnBehaviourTrigger", {K::String})
      .Sink("BehaviourTriggerParam", {K::String, K::StringArray})
      .Sink("FacebookActive", {K::String})
      .Sink("ConnectSdkGM", {})
      .Sink("SdkShared", {K::String})
      .Sink("SetSdkNotify", {K::String, K::Bool});
  accessor_ = accessor;
  return accessor_;
}

int SimulatedChannelAgent::singletonCalls() const {
  std::lock_guard lock(mutex_);
  return singletonCalls_;
}

ObjectPtr SimulatedChannelAgent::listener() const {
  std::lock_guard lock(mutex_);
  return listener_;
}

void SimulatedChannelAgent::Fire(const std::string& callback, const BridgeValues& args) const {
  ObjectPtr target = listener();
  if (!target) throw std::logic_error("the channel agent has no listener to call " + callback + " on");
  SimulatedDevice::RunOnDeviceThread([&] { target->Invoke(callback, args); });
}

void SimulatedChannelAgent::Answer(const std::string& callback, const BridgeValues& args) const {
  if (SimulatedDevice::Instance().autoAnswers() && listener()) Fire(callback, args);
}

}  // namespace device
