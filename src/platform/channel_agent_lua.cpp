// The channel agent for scripts: the facade, its records and the enumerations that cross to Lua.
// These classes live outside the game's main script code: the feature checks reach them by index.
#include <memory>
#include <string>

#include "luabind/class_registry.h"
#include "luabind/lua_function.h"
#include "platform/channel_agent.h"
#include "platform/lua_record_fields.h"

namespace Halcyra {

namespace {

using luabind::LuaFunction;

void RegisterEnums(luabind::ClassRegistry& registry) {
  auto keys = registry.Enum<LoginKey>("Halcyra.LoginKey");
  for (std::size_t i = 0; i < kLoginKeyNames.size(); ++i) {
    keys.Value(std::string(kLoginKeyNames[i]), static_cast<LoginKey>(i));
  }
  auto behaviours = registry.Enum<BehaviourType>("Halcyra.BehaviourType");
  for (std::size_t i = 0; i < kBehaviourTypeNames.size(); ++i) {
    behaviours.Value(std::string(kBehaviourTypeNames[i]), static_cast<BehaviourType>(i));
  }
}

void RegisterUserInfo(luabind::ClassRegistry& registry) {
  auto cls = registry.Class<UserInfo>("Halcyra.UserInfo").OutsideMainCode();
  ReadWrite(cls, "RoleId", &UserInfo::roleId);
  ReadWrite(cls, "RoleName", &UserInfo::roleName);
  ReadWrite(cls, "RoleLevel", &UserInfo::roleLevel);
  ReadWrite(cls, "Profession", &UserInfo::profession);
  ReadWrite(cls, "ZoneId", &UserInfo::zoneId);
  ReadWrite(cls, "ZoneName", &UserInfo::zoneName);
  ReadWrite(cls, "Currency", &UserInfo::currency);
  ReadWrite(cls, "Diamond", &UserInfo::diamond);
  ReadWrite(cls, "Vip", &UserInfo::vip);
  ReadWrite(cls, "PartyName", &UserInfo::partyName);
  ReadWrite(cls, "Sign", &UserInfo::sign);
  ReadWrite(cls, "AccountId", &UserInfo::accountId);
  ReadWrite(cls, "LoginUrl", &UserInfo::loginUrl);
  ReadWrite(cls, "ChargeUrl", &UserInfo::chargeUrl);
  ReadWrite(cls, "IP", &UserInfo::ip);
  ReadWrite(cls, "RoleCreateTime", &UserInfo::roleCreateTime);
  for (const char* field :
       {"roleId", "roleName", "roleLevel", "profession", "zoneId", "zoneName", "currency", "diamond", "vip",
        "partyName", "sign", "accountId", "loginUrl", "chargeUrl", "ip", "roleCreateTime"}) {
    cls.DeclareMember(field);
  }
}

void RegisterSdkInfo(luabind::ClassRegistry& registry) {
  auto cls = registry.Class<SdkInfo>("Halcyra.SdkInfo").OutsideMainCode();
  ReadOnly(cls, "FacebookShow", &SdkInfo::facebookShow);
  ReadOnly(cls, "MorePayShow", &SdkInfo::morePayShow);
  ReadOnly(cls, "FacebookEffectShow", &SdkInfo::facebookEffectShow);
  ReadOnly(cls, "EvalShow", &SdkInfo::evalShow);
  ReadOnly(cls, "ZoneId", &SdkInfo::sdkInfoZoneId);
  ReadOnly(cls, "IsReady", &SdkInfo::isSDKInfoReady);
  for (const char* field :
       {"facebookShow", "morePayShow", "facebookEffectShow", "evalShow", "sdkInfoZoneId", "isSDKInfoReady"}) {
    cls.DeclareMember(field);
  }
}

void RegisterLoginData(luabind::ClassRegistry& registry) {
  auto cls = registry.Class<LoginData>("Halcyra.LoginData").OutsideMainCode().Constructor<>();
  cls.Method("ToString", &LoginData::ToString);
  ReadOnly(cls, "AccountId", &LoginData::accountId);
  ReadOnly(cls, "Token", &LoginData::token);
  ReadOnly(cls, "UserName", &LoginData::userName);
  ReadOnly(cls, "Error", &LoginData::error);
  ReadOnly(cls, "TimeStamp", &LoginData::timeStamp);
  ReadOnly(cls, "DynamicParams", &LoginData::DynamicParams);
  ReadOnly(cls, "CustomArray", &LoginData::custom);
  ReadWrite(cls, "customKeyArray", &LoginData::customKeyArray);
  ReadWrite(cls, "customValueArray", &LoginData::customValueArray);
  for (const char* field : {"accountId", "token", "userName", "error", "timeStamp", "custom", "notNeedPhp",
                            "accountType", "fcmFlag"}) {
    cls.DeclareMember(field);
  }
}

void RegisterPayRecords(luabind::ClassRegistry& registry) {
  auto request = registry.Class<PayRequest>("Halcyra.PayRequest").OutsideMainCode().Constructor<>();
  request.Method("ToString", &PayRequest::ToString).Method("ToJson", &PayRequest::ToJson);
  ReadWrite(request, "OrderId", &PayRequest::orderId);
  ReadWrite(request, "ProductId", &PayRequest::productId);
  ReadWrite(request, "Count", &PayRequest::count);
  ReadWrite(request, "MoneyAmount", &PayRequest::moneyAmount);
  ReadWrite(request, "CurrencyAmount", &PayRequest::currencyAmount);
  ReadWrite(request, "ProductName", &PayRequest::productName);
  ReadWrite(request, "ProductDescription", &PayRequest::productDescription);
  ReadWrite(request, "CurrencyName", &PayRequest::currencyName);
  ReadWrite(request, "Type", &PayRequest::type);
  for (const char* field : {"orderId", "productId", "count", "moneyAmount", "currencyAmount", "productName",
                            "productDescription", "currencyName", "type"}) {
    request.DeclareMember(field);
  }

  auto pay = registry.Class<PayData>("Halcyra.PayData").OutsideMainCode();
  pay.Method("ToString", &PayData::ToString);
  ReadWrite(pay, "SessionId", &PayData::sessionId);
  ReadWrite(pay, "TimeStamp", &PayData::timeStamp);
  ReadWrite(pay, "Error", &PayData::error);
  ReadWrite(pay, "Request", &PayData::request);
  ReadWrite(pay, "UserData", &PayData::userData);
  ReadWrite(pay, "Receipt", &PayData::receipt);
  ReadWrite(pay, "OrderID", &PayData::orderID);
  ReadWrite(pay, "MoneyAmount", &PayData::moneyAmount);
  ReadWrite(pay, "Price", &PayData::price);
  ReadWrite(pay, "CurrencyCode", &PayData::currencyCode);
  ReadWrite(pay, "ProductId", &PayData::productId);
  ReadWrite(pay, "PayType", &PayData::payType);
  for (const char* field : {"sessionId", "timeStamp", "error", "request", "userData", "receipt", "orderID",
                            "moneyAmount", "price", "currencyCode", "productId", "payType"}) {
    pay.DeclareMember(field);
  }
}

void RegisterChargeData(luabind::ClassRegistry& registry) {
  auto cls = registry.Class<ChargeData>("Halcyra.ChargeData").OutsideMainCode().Constructor<>();
  ReadOnly(cls, "sessionId", &ChargeData::sessionId);
  ReadOnly(cls, "sessionType", &ChargeData::sessionType);
  ReadOnly(cls, "openId", &ChargeData::openId);
  ReadOnly(cls, "openKey", &ChargeData::openKey);
  ReadOnly(cls, "payToken", &ChargeData::payToken);
  ReadOnly(cls, "pf", &ChargeData::pf);
  ReadOnly(cls, "pfKey", &ChargeData::pfKey);
  ReadOnly(cls, "url", &ChargeData::url);
  ReadOnly(cls, "timeStamp", &ChargeData::timeStamp);
  ReadOnly(cls, "error", &ChargeData::error);
  ReadOnly(cls, "orderId", &ChargeData::orderId);
  ReadOnly(cls, "productId", &ChargeData::productId);
  ReadOnly(cls, "DynamicParams", &ChargeData::DynamicParams);
}

void RegisterFacade(luabind::ClassRegistry& registry) {
  using C = ChannelAgent;
  auto cls = registry.StaticClass("Halcyra.ChannelAgent").OutsideMainCode();
  cls.Function("Init", &C::Init)
      .Function("Login", &C::Login)
      .Function("Logout", &C::Logout)
      .Function("GetAgentId", &C::GetAgentId)
      .Function("Charge", &C::Charge)
      .Function("Pay", &C::Pay)
      .Function("GetProductId", &C::GetProductId)
      .Function("BehaviourTrigger", &C::BehaviourTrigger)
      .Function("BehaviourTriggerParam", &C::BehaviourTriggerParam)
      .Function("SDKHasUpdateVoid", &C::SDKHasUpdateVoid)
      .Function("NeedHotCloud", &C::NeedHotCloud)
      .Function("OpenWebView", &C::OpenWebView)
      .Function("FacebookActive", &C::FacebookActive)
      .Function("GetSDKInfo", &C::GetSDKInfo)
      .Function("ConnectSdkGM", &C::ConnectSdkGM)
      .Function("SdkShared", &C::SdkShared)
      .Function("SetSdkNotify", &C::SetSdkNotify)
      .Function("IOSPayVerifyResult", &C::IOSPayVerifyResult)
      .Function("SetLoginCallBack",
                [](LuaFunction f) { C::SetLoginCallBack(LuaCallback<std::shared_ptr<LoginData>>(f)); })
      .Function("SetLogoutCallBack",
                [](LuaFunction f) { C::SetLogoutCallBack(LuaCallback<OptionalText>(f)); })
      .Function("SetUserInfoRefreshAction",
                [](LuaFunction f) { C::SetUserInfoRefreshAction(LuaCallback<std::shared_ptr<UserInfo>>(f)); })
      .Function("SetDoExitAction", [](LuaFunction f) { C::SetDoExitAction(LuaCallback<>(f)); })
      .Function("SetChargeCallBack",
                [](LuaFunction f) { C::SetChargeCallBack(LuaCallback<std::shared_ptr<ChargeData>>(f)); })
      .Function("SetPayCallBack",
                [](LuaFunction f) { C::SetPayCallBack(LuaCallback<std::shared_ptr<PayData>>(f)); })
      .Function("SetInitCallBack", [](LuaFunction f) { C::SetInitCallBack(LuaCallback<OptionalText>(f)); })
      .StaticReadOnly("UserData", &C::UserData)
      .StaticReadOnly("SdkData", &C::SdkData);
  for (const char* callback : {"LoginCallBack", "LogoutCallBack", "UserInfoRefreshAction", "DoExitAction",
                               "ChargeCallBack", "PayCallBack", "InitCallBack"}) {
    cls.DeclareMember(callback);
  }
}

const bool kRegistered = [] {
  luabind::ClassRegistry& registry = luabind::ClassRegistry::Instance();
  RegisterEnums(registry);
  RegisterUserInfo(registry);
  RegisterSdkInfo(registry);
  RegisterLoginData(registry);
  RegisterPayRecords(registry);
  RegisterChargeData(registry);
  RegisterFacade(registry);
  return true;
}();

}  // namespace

}  // namespace Halcyra
