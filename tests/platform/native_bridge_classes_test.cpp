// The feature checks answer for the native bridge's eight classes from the published classes: every
// method and member they had when they were only declared, and what the published classes add.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "luabind/class_registry.h"
#include "luabridge/check_method_tool.h"
#include "platform/native_bridge_classes.h"

namespace {

struct Expected {
  std::vector<std::string> methods;
  std::vector<std::string> members;  // besides the methods
};

// Index by index, the names the checks must find.
const Expected kNames[] = {
    {{"Init",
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
      "ChargeCallBack", "PayCallBack", "InitCallBack"}},
    {{"showMessage", "showConfirm"}, {"DialogListener"}},
    {{"ToString", "New"},
     {"accountId", "token", "userName", "error", "timeStamp", "customKeyArray", "customValueArray", "custom",
      "notNeedPhp", "accountType", "fcmFlag", "DynamicParams", "AccountId", "Token", "UserName", "Error",
      "TimeStamp", "CustomArray"}},
    {{}, {"roleId",    "roleName",      "roleLevel", "profession",     "zoneId",   "zoneName",
          "currency",  "diamond",       "vip",       "partyName",      "sign",     "accountId",
          "loginUrl",  "chargeUrl",     "ip",        "roleCreateTime", "RoleId",   "RoleName",
          "RoleLevel", "Profession",    "ZoneId",    "ZoneName",       "Currency", "Diamond",
          "Vip",       "PartyName",     "Sign",      "AccountId",      "LoginUrl", "ChargeUrl",
          "IP",        "RoleCreateTime"}},
    {{"New"},
     {"sessionId", "sessionType", "openId", "openKey", "payToken", "pf", "pfKey", "url", "timeStamp", "error",
      "orderId", "productId", "DynamicParams"}},
    {{"GetUniqueID", "GetUUID", "GetBatteryLevel"}, {}},
    {{"ToString"}, {"sessionId", "timeStamp",   "error", "request",      "userData",  "receipt",
                    "orderID",   "moneyAmount", "price", "currencyCode", "productId", "payType",
                    "SessionId", "TimeStamp",   "Error", "Request",      "UserData",  "Receipt",
                    "OrderID",   "MoneyAmount", "Price", "CurrencyCode", "ProductId", "PayType"}},
    {{"ToString", "ToJson", "New"},
     {"orderId", "productId", "count", "moneyAmount", "currencyAmount", "productName", "productDescription",
      "currencyName", "type", "OrderId", "ProductId", "Count", "MoneyAmount", "CurrencyAmount", "ProductName",
      "ProductDescription", "CurrencyName", "Type"}},
};

TEST(NativeBridgeClasses, TheChecksByIndexAnswerFromThePublishedClasses) {
  const luabind::ClassRegistry& registry = luabind::ClassRegistry::Instance();
  for (int32_t index = 0; index < 8; ++index) {
    const std::string name(Halcyra::kNativeBridgeClasses[static_cast<size_t>(index)]);
    SCOPED_TRACE(name);
    const luabind::ClassDef* cls = CheckMethodTool::RegistedInLuaClass(index);
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->fullName, name);
    EXPECT_TRUE(cls->published);
    EXPECT_FALSE(cls->mainCode);
    EXPECT_TRUE(cls->declaredMethods.empty()) << "every method is a published one";
    const Expected& expected = kNames[index];
    for (const std::string& method : expected.methods) {
      EXPECT_TRUE(CheckMethodTool::CheckHasMethodInClassByIndex(index, method, {})) << method;
      EXPECT_TRUE(CheckMethodTool::CheckHasMemberNameInClassByIndex(index, method)) << method;
    }
    for (const std::string& member : expected.members) {
      EXPECT_TRUE(CheckMethodTool::CheckHasMemberNameInClassByIndex(index, member)) << member;
      EXPECT_FALSE(CheckMethodTool::CheckHasMethodInClassByIndex(index, member, {})) << member;
    }
    EXPECT_EQ(registry.MethodNames(*cls).size(), expected.methods.size()) << "no method beyond the list";
    EXPECT_FALSE(CheckMethodTool::CheckHasMethodInClass(
        name, expected.methods.empty() ? "x" : expected.methods[0], {}))
        << "outside the main code, not found by name";
  }
  EXPECT_EQ(CheckMethodTool::RegistedInLuaClass(8), nullptr);
}

}  // namespace
