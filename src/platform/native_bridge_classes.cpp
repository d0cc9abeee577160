#include "platform/native_bridge_classes.h"

#include <initializer_list>
#include <string>

#include "luabind/class_registry.h"

namespace Halcyra {

namespace {

void Declare(luabind::ClassRegistry& registry, const std::string& name,
             std::initializer_list<const char*> methods, std::initializer_list<const char*> members) {
  auto cls = registry.StaticClass(name).Unpublished().OutsideMainCode();
  for (const char* method : methods) cls.DeclareMethod(method);
  for (const char* member : members) cls.DeclareMember(member);
}

}  // namespace

void DeclareNativeBridgeClasses(luabind::ClassRegistry& registry) {
  if (registry.Find(kNativeBridgeClasses[0])) return;
  Declare(registry, "Halcyra.ChannelAgent",
          {"Init",
           "Login",
           "Logout",
           "GetAgentId",
           "Charge",
           "Pay",
           "GetProductId",
           "BehaviourTrigger",
           "BehaviourTriggerParam",
           "SDKHasUpdateVoid",
           "NeedHotCloud",
           "OpenWebView",
           "FacebookActive",
           "GetSDKInfo",
           "ConnectSdkGM",
           "SdkShared",
           "SetSdkNotify",
           "IOSPayVerifyResult",
           "SetLoginCallBack",
           "SetLogoutCallBack",
           "SetUserInfoRefreshAction",
           "SetDoExitAction",
           "SetChargeCallBack",
           "SetPayCallBack",
           "SetInitCallBack"},
          {"UserData", "SdkData", "LoginCallBack", "LogoutCallBack", "UserInfoRefreshAction", "DoExitAction",
           "ChargeCallBack", "PayCallBack", "InitCallBack"});
  Declare(registry, "Halcyra.DialogManager", {"showMessage", "showConfirm"}, {"DialogListener"});
  Declare(registry, "Halcyra.LoginData", {"ToString"},
          {"accountId", "token", "userName", "error", "timeStamp", "customKeyArray", "customValueArray",
           "custom", "notNeedPhp", "accountType", "fcmFlag", "DynamicParams", "AccountId", "Token",
           "UserName", "Error", "TimeStamp", "CustomArray"});
  Declare(registry, "Halcyra.UserInfo", {},
          {"roleId",    "roleName",      "roleLevel", "profession",     "zoneId",   "zoneName",
           "currency",  "diamond",       "vip",       "partyName",      "sign",     "accountId",
           "loginUrl",  "chargeUrl",     "ip",        "roleCreateTime", "RoleId",   "RoleName",
           "RoleLevel", "Profession",    "ZoneId",    "ZoneName",       "Currency", "Diamond",
           "Vip",       "PartyName",     "Sign",      "AccountId",      "LoginUrl", "ChargeUrl",
           "IP",        "RoleCreateTime"});
  Declare(registry, "Halcyra.ChargeData", {},
          {"sessionId", "sessionType", "openId", "openKey", "payToken", "pf", "pfKey", "url", "timeStamp",
           "error", "orderId", "productId", "DynamicParams"});
  Declare(registry, "Halcyra.DeviceTool", {"GetUniqueID", "GetUUID", "GetBatteryLevel"}, {});
  Declare(registry, "Halcyra.PayData", {"ToString"},
          {"sessionId", "timeStamp",   "error", "request",      "userData",  "receipt",
           "orderID",   "moneyAmount", "price", "currencyCode", "productId", "payType",
           "SessionId", "TimeStamp",   "Error", "Request",      "UserData",  "Receipt",
           "OrderID",   "MoneyAmount", "Price", "CurrencyCode", "ProductId", "PayType"});
  Declare(registry, "Halcyra.PayRequest", {"ToString", "ToJson"},
          {"orderId", "productId", "count", "moneyAmount", "currencyAmount", "productName",
           "productDescription", "currencyName", "type", "OrderId", "ProductId", "Count", "MoneyAmount",
           "CurrencyAmount", "ProductName", "ProductDescription", "CurrencyName", "Type"});
}

namespace {

const bool kDeclared = [] {
  DeclareNativeBridgeClasses(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Halcyra
