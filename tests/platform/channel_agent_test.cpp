// test-labels: threads
// The channel agent from Lua to the simulated SDK and back: every operation against the device's call
// log, the user-information push, payment requests, answers copied on SDK threads and delivered to Lua
// on the main thread in the next frame, and the records' text forms.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "device/simulated_object.h"
#include "engine/core/application.h"
#include "platform/channel_agent.h"
#include "platform_fixture.h"

namespace {

using device::BridgeValue;
using device::ObjectPtr;
using device::SimulatedChannelAgent;
using device::SimulatedObject;
using device::StringArray;
using Halcyra::ChannelAgent;

// Put before a class's short name for SetAnswer and SetFailure: with "Accessor" it gives
// "com.halcyra.channelagent.Accessor".
constexpr const char* kPackage = "com.halcyra.channelagent.";

// The agent's records and callback slots are static and outlive a test, so the fixture resets the
// records and fills the slots before each test and empties the slots after it.
class ChannelAgentTest : public platform_testing::PlatformLuaTest {
 protected:
  void SetUp() override {
    PlatformLuaTest::SetUp();
    *ChannelAgent::UserData() = {};
    *ChannelAgent::SdkData() = {};
    // This operation pushes no user information. Its calls, with the accessor's creation and the
    // listener's registration, are cleared next, so each test's log starts with its own calls.
    ChannelAgent::GetAgentId();  // the accessor and its listener exist from here on
    device.ClearLog();
    // The callbacks write into the global table got, which the tests read back. Init answers are
    // collected in a list so that repeats can be counted, and the logout reason is wrapped in a
    // table so that a delivered nil differs from no delivery at all.
    Run(R"(
      CA = Halcyra.ChannelAgent
      got = {inits = {}}
      CA.SetInitCallBack(function(r) assertMain() got.inits[#got.inits + 1] = tostring(r) end)
      CA.SetLoginCallBack(function(d) assertMain() got.login = d end)
      CA.SetLogoutCallBack(function(r) assertMain() got.logout = {r} end)
      CA.SetPayCallBack(function(d) assertMain() got.pay = d end)
      CA.SetChargeCallBack(function(d) assertMain() got.charge = d end)
      CA.SetDoExitAction(function() assertMain() got.exit = true end)
      CA.SetUserInfoRefreshAction(nil)
    )");
  }
  // The slots hold functions of this test's Lua state, so they are emptied before the base class
  // takes its turn.
  void TearDown() override {
    ChannelAgent::SetInitCallBack(nullptr);
    ChannelAgent::SetLoginCallBack(nullptr);
    ChannelAgent::SetLogoutCallBack(nullptr);
    ChannelAgent::SetPayCallBack(nullptr);
    ChannelAgent::SetChargeCallBack(nullptr);
    ChannelAgent::SetDoExitAction(nullptr);
    ChannelAgent::SetUserInfoRefreshAction(nullptr);
    PlatformLuaTest::TearDown();
  }

  // The accessor's calls, each push of the user information as "push".
  std::vector<std::string> AccessorCalls() const {
    // Shortens the log for tests that care only whether a push came first. The 19 entries of a
    // login, one constructor, 16 setters, the handover and the login itself, become "push" and
    // "Login()".
    std::vector<std::string> calls;
    for (const std::string& call : Calls(kPackage, "Accessor@1")) {
      // rfind with position 0 matches only at the start, so this drops the UserInfo constructor
      // and its setters and keeps OnUserInfoGet for the next line.
      if (call.rfind("UserInfo", 0) == 0) continue;
      calls.push_back(call.rfind("OnUserInfoGet(", 0) == 0 ? "push" : call);
    }
    return calls;
  }
  void Fire(const std::string& callback, const device::BridgeValues& args) {
    device.channelAgent().Fire(callback, args);
  }
};

TEST_F(ChannelAgentTest, EveryOperationReachesTheAccessorAsTheLogShows) {
  // One Lua expression, the accessor calls it must cause in order, and its result as text.
  struct Case {
    const char* lua;
    std::vector<std::string> calls;
    const char* result;
  };
  // The table also fixes which operations push the user information first: Init, for one, does
  // not, while Login does. An empty call list means that the accessor is not reached. A behaviour
  // number with a name is sent as that name, so 3 becomes "LevelUp", and 42, which has none, is
  // sent as "42". The product id is wrapped in brackets to make an empty string visible.
  const Case cases[] = {
      {"CA.Init()", {"Init()"}, "nil"},
      {"CA.Login()", {"push", "Login()"}, "nil"},
      {"CA.Logout()", {"push", "Logout()"}, "nil"},
      {"CA.GetAgentId()", {"AgentId()"}, "halcyra"},
      {"CA.Charge('order-1', 'gem-60', 3)", {"push", "Charge(\"order-1\", \"gem-60\", 3)"}, "nil"},
      {"CA.BehaviourTrigger(3)", {"push", "OnBehaviourTrigger(\"LevelUp\")"}, "nil"},
      {"CA.BehaviourTrigger(Halcyra.BehaviourType.GiftCodeUse)",
       {"push", "OnBehaviourTrigger(\"GiftCodeUse\")"},
       "nil"},
      {"CA.BehaviourTrigger(42)", {"push", "OnBehaviourTrigger(\"42\")"}, "nil"},
      {"CA.BehaviourTriggerParam(1, {'s1', 'hero'})",
       {"push", "BehaviourTriggerParam(\"CreateRole\", [\"s1\", \"hero\"])"},
       "nil"},
      {"CA.BehaviourTriggerParam(0, nil)", {"push", "BehaviourTriggerParam(\"SelectServer\", null)"}, "nil"},
      {"CA.SDKHasUpdateVoid()", {"SDKHasUpdateVoid()"}, "false"},
      {"CA.NeedHotCloud()", {"NeedHotCloud()"}, "false"},
      {"CA.FacebookActive('like')", {"FacebookActive(\"like\")"}, "nil"},
      {"CA.ConnectSdkGM()", {"ConnectSdkGM()"}, "nil"},
      {"CA.SdkShared('moments')", {"SdkShared(\"moments\")"}, "nil"},
      {"CA.SetSdkNotify('mail', true)", {"SetSdkNotify(\"mail\", true)"}, "nil"},
      {"'[' .. CA.GetProductId('any key') .. ']'", {}, "[]"},
      {"CA.IOSPayVerifyResult('verified')", {}, "nil"},
      {"CA.OpenWebView('https://halcyra.test/notice')", {}, "nil"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lua);
    device.ClearLog();
    // In Lua, parentheses cut an expression to exactly one value, so an operation that returns
    // nothing reads as nil.
    EXPECT_EQ(Eval(std::string("(") + c.lua + ")"), c.result);
    EXPECT_EQ(AccessorCalls(), c.calls);
  }
  EXPECT_EQ(engine::Application::openedURLs().back(), "https://halcyra.test/notice");
  EXPECT_TRUE(capture->Contains("BehaviourTriggerParam arg = s1, hero"));
  // The same two operations answered "false" and "halcyra" in the table. Now the host
  // configuration turns the first to true, and an empty optional stands for an absent string,
  // which Lua sees as nil.
  base::HostConfig::Current().Set("device.needHotCloud", "true");
  device.SetAnswer(std::string(kPackage) + "Accessor", "AgentId", std::optional<std::string>());
  EXPECT_EQ(Eval("CA.NeedHotCloud()"), "true");
  EXPECT_EQ(Eval("CA.GetAgentId()"), "nil");
}

TEST_F(ChannelAgentTest, ThePushLetsLuaFillTheUserInformationFirstThenSetsItFieldByField) {
  // The push builds a new object, sets its 16 fields, hands it over and only then makes the
  // operation's own call. Numbers that nobody has set go as 0 and strings as null.
  const std::vector<std::string> unchanged = {"UserInfo.<init>()",
                                              "UserInfo@1.SetRoleId(0)",
                                              "UserInfo@1.SetRoleName(null)",
                                              "UserInfo@1.SetRoleLevel(0)",
                                              "UserInfo@1.SetProfession(null)",
                                              "UserInfo@1.SetZoneId(0)",
                                              "UserInfo@1.SetZoneName(null)",
                                              "UserInfo@1.SetCurrency(0)",
                                              "UserInfo@1.SetDiamond(0)",
                                              "UserInfo@1.SetVip(0)",
                                              "UserInfo@1.SetPartyName(null)",
                                              "UserInfo@1.SetSign(null)",
                                              "UserInfo@1.SetAccountId(null)",
                                              "UserInfo@1.SetLoginUrl(null)",
                                              "UserInfo@1.SetChargeUrl(null)",
                                              "UserInfo@1.SetIP(null)",
                                              "UserInfo@1.SetRoleCreateTime(null)",
                                              "OnUserInfoGet(UserInfo@1)",
                                              "Login()"};
  Run("CA.Login()");
  std::vector<std::string> calls = Calls(kPackage, "Accessor@1");
  EXPECT_EQ(calls, unchanged) << "no refresh callback: the record goes as it is";

  // The checks below count from index 0 and expect UserInfo@1 again, so the first push must be
  // gone from the log. Automatic answers are switched off once more after the reset.
  device.Reset();
  device.SetAutoAnswers(false);
  Run(R"(
    CA.SetUserInfoRefreshAction(function(user)
      assertMain()
      callsAtRefresh = deviceCalls()
      user.RoleId = 12; user.RoleName = 'Ann'; user.Vip = 3; user.IP = '10.0.0.1'; user.RoleCreateTime = '2024'
    end)
    CA.Charge('o', 'p', 1)
  )");
  // The one call logged by then is the constructor. Since the setters come later, they carry the
  // values that the callback has just written.
  EXPECT_EQ(Eval("callsAtRefresh"), "1") << "the callback runs once the object exists, before any setter";
  calls = Calls(kPackage, "Accessor@1");
  // Index 0 is the constructor and setter n sits at index n, so SetVip, the ninth, is calls[9].
  // The handover follows at 17 and the operation at 18, which makes 19.
  ASSERT_EQ(calls.size(), 19u);
  EXPECT_EQ(calls[1], "UserInfo@1.SetRoleId(12)");
  EXPECT_EQ(calls[2], "UserInfo@1.SetRoleName(\"Ann\")");
  EXPECT_EQ(calls[9], "UserInfo@1.SetVip(3)");
  EXPECT_EQ(calls[15], "UserInfo@1.SetIP(\"10.0.0.1\")");
  EXPECT_EQ(calls[16], "UserInfo@1.SetRoleCreateTime(\"2024\")");
  EXPECT_EQ(calls[18], "Charge(\"o\", \"p\", 1)");
  EXPECT_EQ(Eval("CA.UserData.RoleName .. CA.UserData.RoleId"), "Ann12")
      << "the one record keeps what Lua wrote";
}

TEST_F(ChannelAgentTest, PaySetsTheRequestFieldsInOrderAndLeavesItsTypeOut) {
  // The fields are assigned in a different order from the setters expected below, so the order
  // comes from the agent and not from the script. ProductDescription is left unset and must arrive
  // as null.
  Run(R"(
    request = Halcyra.PayRequest.New()
    request.OrderId = 'order-7'; request.ProductId = 'gem-300'; request.Count = 2; request.MoneyAmount = 600
    request.CurrencyAmount = 300; request.ProductName = 'Gems'; request.CurrencyName = 'CNY'; request.Type = 1
    CA.Pay(request)
  )");
  // Type was given the value 1 above, yet no setter for it appears between the constructor and
  // Pay.
  EXPECT_EQ(AccessorCalls(),
            (std::vector<std::string>{
                "push", "PayRequest.<init>()", "PayRequest@1.SetOrderId(\"order-7\")",
                "PayRequest@1.SetProductId(\"gem-300\")", "PayRequest@1.SetProductName(\"Gems\")",
                "PayRequest@1.SetProductDescription(null)", "PayRequest@1.SetCount(2)",
                "PayRequest@1.SetMoneyAmount(600)", "PayRequest@1.SetCurrencyAmount(300)",
                "PayRequest@1.SetCurrencyName(\"CNY\")", "Pay(PayRequest@1)"}));
  EXPECT_NE(ErrorOf("CA.Pay(nil)").find("no pay request"), std::string::npos);
}

TEST_F(ChannelAgentTest, AnswersAreCopiedOnTheSdkThreadAndDeliveredOnTheMainThreadTheNextFrame) {
  Fire("onInit", {BridgeValue("ready")});
  // The custom map holds two names that the agent turns into numeric keys and one, Other, that it
  // does not carry over. The checks after the frame rely on this mix.
  Fire("onLogin",
       {SimulatedChannelAgent::LoginResult(
           {{"GetAccountId", BridgeValue("acc-9")},
            {"GetToken", BridgeValue("secret-token")},
            {"GetTimeStamp", BridgeValue("1700000000")},
            {"GetDynamicParams", BridgeValue(StringArray{"vip", "new"})},
            {"GetCustomArray",
             BridgeValue(SimulatedObject::Map({{"Token2", "t2"}, {"LoginSpId", "sp"}, {"Other", "x"}}))}})});
  Fire("onPay", {SimulatedChannelAgent::PayResult({{"GetUserData", BridgeValue("payload")}})});
  // An empty optional makes GetPf answer with an absent string, which must reach Lua as nil and
  // not as an empty text.
  Fire("onCharge",
       {SimulatedChannelAgent::ChargeResult(
           {{"GetOpenId", BridgeValue("open-1")}, {"GetPf", BridgeValue(std::optional<std::string>())}})});
  Fire("onRequestExit", {});
  // All five answers have been given by now, but the delivery belongs to the next frame: the init
  // list has length 0 and the other two entries are still nil.
  EXPECT_EQ(Eval("#got.inits .. tostring(got.login) .. tostring(got.exit)"), "0nilnil")
      << "not before the frame";
  Step();
  EXPECT_EQ(Eval("table.concat(got.inits, ',')"), "ready");
  EXPECT_EQ(Eval("got.login.AccountId .. ' ' .. got.login.TimeStamp .. ' ' .. got.login.DynamicParams[2]"),
            "acc-9 1700000000 new");
  // The order of pairs is not defined in Lua, so the entries are sorted before they are compared.
  Run("keys = {} for k, v in pairs(got.login.CustomArray) do keys[#keys + 1] = k .. '=' .. v end "
      "table.sort(keys)");
  // Token2 arrives under key 0 and LoginSpId under key 5, while Other is left out.
  EXPECT_EQ(Eval("table.concat(keys, ',')"), "0=t2,5=sp");
  EXPECT_EQ(Eval("got.login.Token"), "secret-token");
  // Only the user data was scripted, so the session id is the simulated SDK's default. The request
  // is not part of the answer and stays nil.
  EXPECT_EQ(Eval("got.pay.UserData .. ' ' .. got.pay.SessionId .. ' ' .. tostring(got.pay.Request)"),
            "payload simulated-session nil");
  // A missing array becomes an empty one whose n is 0, so scripts can read its length without a
  // nil check.
  EXPECT_EQ(Eval("got.charge.openId .. ' ' .. tostring(got.charge.pf) .. ' ' .. got.charge.DynamicParams.n"),
            "open-1 nil 0")
      << "absent strings stay absent";
  EXPECT_EQ(Eval("got.exit"), "true");
  EXPECT_TRUE(capture->Contains("onLogin SetCustomArray "));
}

TEST_F(ChannelAgentTest, AnswersFollowTheSlotsAndTheirEdgeCases) {
  // Each case runs in the order before, answer, after, frame, which lets it change a callback slot
  // on either side of the moment an answer is posted.
  struct Case {
    const char* name;
    const char* before;  // Lua, before the SDK answers
    std::function<void()> answer;
    const char* after;  // Lua, after the answer and before the frame
    const char* expression;
    const char* expected;
  };
  // The arguments are captured by value, because the answer is fired only when the loop below
  // reaches its case.
  auto fire = [this](const char* callback, device::BridgeValues args) {
    return [this, callback, args] { Fire(callback, args); };
  };
  // The first two cases show that the login slot is checked twice: when the answer arrives, where
  // an empty slot posts nothing even if a callback is set before the frame, and again at delivery.
  // The counts in the last two include the refresh request itself: alone it gives 1, and with a
  // push of one constructor, 16 setters and the handover it gives 19.
  const Case cases[] = {
      {"no login callback: nothing is posted", "CA.SetLoginCallBack(nil)",
       fire("onLogin", {SimulatedChannelAgent::LoginResult()}),
       "CA.SetLoginCallBack(function(d) got.login = d end)", "got.login", "nil"},
      {"login callback cleared before the frame: the delivery does nothing", "",
       fire("onLogin", {SimulatedChannelAgent::LoginResult()}), "CA.SetLoginCallBack(nil)", "got.login",
       "nil"},
      {"an absent map leaves CustomArray empty", "",
       fire("onLogin", {SimulatedChannelAgent::LoginResult({{"GetCustomArray", BridgeValue(ObjectPtr())}})}),
       "", "next(got.login.CustomArray)", "nil"},
      {"a logout reason as text", "", fire("onLogout", {BridgeValue("kicked")}), "", "got.logout[1]",
       "kicked"},
      {"a logout reason object gives its text", "",
       fire("onLogout", {BridgeValue(SimulatedObject::WithText("expired"))}), "", "got.logout[1]", "expired"},
      {"an absent logout reason object gives an absent reason", "",
       fire("onLogout", {BridgeValue(ObjectPtr())}), "",
       "got.logout and tostring(got.logout[1]) or 'not delivered'", "nil"},
      {"two answers before a frame: two deliveries in order", "",
       [&] {
         Fire("onInit", {BridgeValue("a")});
         Fire("onInit", {BridgeValue("b")});
       },
       "", "table.concat(got.inits, ',')", "a,b"},
      {"answers from four threads at once: four deliveries", "",
       [&] {
         // The listener is called from four threads at once. Their order is open, so the case
         // checks only that none of the four answers is lost.
         device::SimulatedDevice::RunOnDeviceThreads(
             4, [&](int) { device.channelAgent().listener()->Call("onInit", "x"); });
       },
       "", "#got.inits", "4"},
      {"a refresh request with no refresh callback posts nothing", "",
       fire("onRefreshUserInfo", {BridgeValue(ObjectPtr())}), "", "deviceCalls()", "1"},
      {"a refresh request pushes the user information on the main thread",
       "CA.SetUserInfoRefreshAction(function(u) assertMain() u.Vip = 9 end)",
       fire("onRefreshUserInfo", {BridgeValue(ObjectPtr())}), "", "deviceCalls() .. ' ' .. CA.UserData.Vip",
       "19 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The callbacks look up the global got on every call, so a new table gives each case a fresh
    // start without setting them again.
    Run("got = {inits = {}}");
    Run(c.before);
    // Cleared after the case's preparation, so deviceCalls() counts from the answer on.
    device.ClearLog();
    c.answer();
    Run(c.after);
    Step();
    EXPECT_EQ(Eval(c.expression), c.expected);
    // Puts back the two slots that cases change, so that no case depends on the one before it.
    Run(R"(CA.SetLoginCallBack(function(d) got.login = d end) CA.SetUserInfoRefreshAction(nil))");
  }
}

TEST_F(ChannelAgentTest, DeviceFailuresAreLuaErrorsAndTornAnswersPostNothing) {
  device.SetFailure(std::string(kPackage) + "Accessor", "Login", "the channel is offline");
  EXPECT_NE(ErrorOf("CA.Login()").find("java.lang.RuntimeException: the channel is offline"),
            std::string::npos);

  // GetSDKInfoReady is the last of the six getters to be read. The new value 1 has been read by
  // the time it fails, so a FacebookShow of 0 shows that the record is written only after all the
  // reads succeeded.
  base::HostConfig::Current().Set("device.sdkInfo.facebookShow", "1");
  device.SetFailure(SimulatedChannelAgent::kSdkInfo, "GetSDKInfoReady", "not ready");
  EXPECT_NE(ErrorOf("CA.GetSDKInfo()").find("not ready"), std::string::npos);
  EXPECT_EQ(Eval("CA.SdkData.FacebookShow"), "0") << "nothing written before all six were read";
  // Here the information object itself is absent, and this too surfaces as a Lua error with the
  // Java exception's name.
  device.SetAnswer(std::string(kPackage) + "Accessor", "GetSdkInfo", BridgeValue(ObjectPtr()));
  EXPECT_NE(ErrorOf("CA.GetSDKInfo()").find("java.lang.NullPointerException"), std::string::npos);

  // The failure strikes while the answer is being copied, before anything is posted. There is no
  // Lua caller to receive the error, so it goes to the log and the callback is not run.
  device.SetFailure(SimulatedChannelAgent::kLoginResult, "GetToken", "torn");
  Fire("onLogin", {SimulatedChannelAgent::LoginResult()});
  Step();
  EXPECT_EQ(Eval("got.login"), "nil");
  EXPECT_TRUE(
      capture->Contains("ChannelAgentEventListener.onLogin failed: device::BridgeError: "
                        "java.lang.RuntimeException: torn"));

  // This time the copy succeeds and the Lua callback itself fails, during the frame. Step still
  // returns normally.
  Run("CA.SetInitCallBack(function() error('the script broke') end)");
  Fire("onInit", {BridgeValue("ok")});
  Step();
  EXPECT_TRUE(capture->Contains("the script broke")) << "a failing delivery is logged by the queue";
}

TEST_F(ChannelAgentTest, TheSdkInformationIsOneRecordOverwrittenByEachRefresh) {
  // The starting values of a fresh record: ready, four zeros and an absent zone.
  EXPECT_EQ(Eval("tostring(CA.SdkData.IsReady) .. CA.SdkData.FacebookShow .. CA.SdkData.MorePayShow .. "
                 "CA.SdkData.FacebookEffectShow .. CA.SdkData.EvalShow .. tostring(CA.SdkData.ZoneId)"),
            "true0000nil");
  // Each field gets a different value, so a getter stored in the wrong field would show in the
  // joined text below. The quotes around zone-5 belong to the configuration value and do not reach
  // the record.
  for (const auto& [key, value] :
       std::vector<std::pair<const char*, const char*>>{{"facebookShow", "1"},
                                                        {"morePayShow", "2"},
                                                        {"facebookEffectShow", "3"},
                                                        {"evalShow", "4"},
                                                        {"zoneId", "\"zone-5\""},
                                                        {"ready", "false"}}) {
    base::HostConfig::Current().Set(std::string("device.sdkInfo.") + key, value);
  }
  // The record is held from before the refresh. Comparing it with the returned one and then
  // reading the new values through the old reference proves that it was overwritten in place.
  Run("before = CA.SdkData; after = CA.GetSDKInfo()");
  EXPECT_EQ(Eval("tostring(before == after) .. before.FacebookShow .. before.MorePayShow .. "
                 "before.FacebookEffectShow .. before.EvalShow .. before.ZoneId .. tostring(before.IsReady)"),
            "true1234zone-5false");
  // One call fetches the object, then each getter is called once, with the ready flag last.
  EXPECT_EQ(
      Calls(kPackage, "Accessor@1"),
      (std::vector<std::string>{"GetSdkInfo()", "SdkInfo@1.GetFacebookShow()", "SdkInfo@1.GetMorePayShow()",
                                "SdkInfo@1.GetFacebookEffectShow()", "SdkInfo@1.GetEvalShow()",
                                "SdkInfo@1.GetSDKInfoZoneId()", "SdkInfo@1.GetSDKInfoReady()"}));
  EXPECT_NE(ErrorOf("CA.SdkData.IsReady = true").find("read-only"), std::string::npos);
}

TEST_F(ChannelAgentTest, RecordsHaveTheirTextFormsAndJson) {
  Run(R"(
    request = Halcyra.PayRequest.New()
    request.OrderId = 'o-1'; request.ProductId = 'p-1'; request.Count = 2; request.MoneyAmount = 600
    request.CurrencyAmount = 60; request.ProductName = 'Gems "60"'; request.Type = 1
  )");
  // The JSON form has all nine fields, including the amount of money and the type. Unset strings
  // become empty ones and the quotes in the product name are escaped.
  EXPECT_EQ(Eval("request:ToJson()"),
            R"({"orderId":"o-1","productId":"p-1","count":2,"moneyAmount":600,"currencyAmount":60,)"
            R"("productName":"Gems \"60\"","productDescription":"","currencyName":"","type":1})");
  // The text form is narrower: it leaves out MoneyAmount and Type, and prints the product name's
  // quotes unescaped.
  EXPECT_EQ(
      Eval("request"),
      "Halcyra.PayRequest:\nOrderId = o-1\nProductId = p-1\nCurrencyAmount = 60\nCurrencyName = \nCount = "
      "2\nProductName = Gems \"60\"\nProductDescription = ");
  EXPECT_EQ(Eval("request:ToString() == tostring(request)"), "true");
  // The label customArrayCount appears twice. The login check further down shows that the first
  // line counts customKeyArray: two keys there give 2 and then 0.
  EXPECT_EQ(Eval("Halcyra.LoginData.New()"),
            "Halcyra.LoginData:\naccountId=\ntoken=\nuserName=\nerror=\ntimeStamp=\ncustomArrayCount=0\n"
            "customArrayCount=0");

  // Token and UserData get real values here because the text forms must mask them. An empty token,
  // as in the new record above, prints as nothing, while a set one prints as three asterisks.
  Fire("onLogin", {SimulatedChannelAgent::LoginResult({{"GetAccountId", BridgeValue("a-1")},
                                                       {"GetToken", BridgeValue("t0k3n")},
                                                       {"GetUserName", BridgeValue("Ann")},
                                                       {"GetTimeStamp", BridgeValue("9")}})});
  Fire("onPay", {SimulatedChannelAgent::PayResult({{"GetError", BridgeValue("none")},
                                                   {"GetUserData", BridgeValue("card 4111")},
                                                   {"GetTimeStamp", BridgeValue("10")}})});
  Step();
  Run("got.login.customKeyArray = {'k1', 'k2'}");
  EXPECT_EQ(
      Eval("got.login"),
      "Halcyra.LoginData:\naccountId=a-1\ntoken=***\nuserName=Ann\nerror=\ntimeStamp=9\ncustomArrayCount=2\n"
      "customArrayCount=0");
  // A missing request prints as null between the brackets. Error and TimeStamp are shown as they
  // came, and only the user data is masked.
  EXPECT_EQ(
      Eval("got.pay"),
      "Halcyra.PayData:\nError=none\nSessionId=simulated-session\nTimeStamp=10\nUserData=***\nRequest=[\n"
      "null\n]");
  Run("got.pay.Request = request");
  // The pattern takes what stands between the brackets, which must be exactly the request's JSON
  // form.
  EXPECT_EQ(Eval("got.pay:ToString():match('Request=%[\\n(.*)\\n%]')"), Eval("request:ToJson()"));
  // Token refuses a write although customKeyArray and Request were assigned above, so the rule
  // goes by field and not by record.
  EXPECT_NE(ErrorOf("got.login.Token = 'x'").find("read-only"), std::string::npos);
  // Unlike PayRequest and LoginData, PayData cannot be created from Lua.
  EXPECT_NE(ErrorOf("Halcyra.PayData.New()").find("New"), std::string::npos);
}

// Both answers are posted while their callbacks are still set, and the Lua state closes before the
// frame that would deliver them. The deliveries must then neither call into the closed state nor
// log an error.
TEST_F(ChannelAgentTest, ADeliveryToAClosedStatesFunctionDoesNothing) {
  Fire("onLogin", {SimulatedChannelAgent::LoginResult()});
  Fire("onInit", {BridgeValue("late")});
  manager->lua()->Close();
  Step();
  EXPECT_TRUE(capture->messages(engine::LogType::Error).empty());
}

}  // namespace
