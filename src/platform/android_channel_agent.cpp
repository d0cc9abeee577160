/*
 * Connects the game to the Android channel SDK through the Java bridge. Calls go out through one
 * shared accessor object, created on first use and given the event listener at that moment;
 * several operations first push the current user information so the SDK works with fresh values.
 * Answers come back on SDK threads, where the listener copies them into plain records and posts
 * them to the main thread, which invokes the callback in the matching slot.
 */
#include "platform/android_channel_agent.h"

#include <exception>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "device/bridge_class.h"
#include "device/bridge_error.h"
#include "engine/core/console.h"
#include "foundation/task.h"
#include "platform/channel_agent.h"
#include "platform/to_main_thread.h"

namespace Halcyra {

namespace {

using device::BridgeValue;
using device::BridgeValues;
using device::ObjectPtr;
using device::ValueKind;

constexpr const char* kAccessorClass = "com.halcyra.channelagent.Accessor";
constexpr const char* kUserInfoClass = "com.halcyra.channelagent.UserInfo";
constexpr const char* kPayRequestClass = "com.halcyra.channelagent.PayRequest";
constexpr const char* kListenerInterface = "com.halcyra.channelagent.IEventListener";

ChannelAgent::Slots& Slots() { return ChannelAgent::slots(); }

OptionalText Text(const ObjectPtr& object, const char* getter) { return object->Call(getter).AsString(); }

// Turns a null Java object into a BridgeError that names what was missing. Inside a listener
// callback the wrapper catches and logs it; from Activity or GetSDKInfo it goes on to the caller.
ObjectPtr Required(const ObjectPtr& object, const char* what) {
  if (!object)
    throw device::BridgeError("java.lang.NullPointerException", std::string(what) + " is null", "");
  return object;
}

// Reads the string getters into the record's fields, in the order given.
template <class Record>
void CopyTexts(const ObjectPtr& from, Record& to,
               std::initializer_list<std::pair<OptionalText Record::*, const char*>> fields) {
  // Each entry pairs a pointer to a member with the getter that fills it, so a wrong pairing still
  // compiles and puts the text in the wrong field.
  for (const auto& [field, getter] : fields) to.*field = Text(from, getter);
}

std::shared_ptr<LoginData> CopyLogin(const ObjectPtr& answer) {
  const ObjectPtr login = Required(answer, "the login answer");
  auto data = std::make_shared<LoginData>();
  CopyTexts(login, *data,
            {{&LoginData::accountId, "GetAccountId"},
             {&LoginData::token, "GetToken"},
             {&LoginData::userName, "GetUserName"},
             {&LoginData::error, "GetError"}});
  data->DynamicParams = login->Call("GetDynamicParams").AsStrings();
  data->timeStamp = Text(login, "GetTimeStamp");
  engine::Debug::Log("onLogin SetCustomArray ");
  // The custom map is optional: when it is null, data->custom simply stays empty.
  if (ObjectPtr custom = login->Call("GetCustomArray").AsObject()) {
    // Walks the key enum from 0 up to count, so its values must run without gaps and count must
    // stay last. Entries of the Java map that have no matching enum name are not copied.
    for (int32_t key = 0; key < static_cast<int32_t>(LoginKey::count); ++key) {
      const std::string name = NameOf(static_cast<LoginKey>(key));
      // Asking containsKey first keeps two cases apart: a missing key adds no entry, while a key
      // with a null value adds one without text.
      if (custom->Call("containsKey", name).AsBool()) {
        data->custom.TryEmplace(static_cast<LoginKey>(key), custom->Call("get", name).AsString());
      }
    }
  }
  return data;
}

std::shared_ptr<PayData> CopyPay(const ObjectPtr& answer) {
  auto data = std::make_shared<PayData>();
  // The null check runs before the first getter, so a null answer fails with a clear message and
  // no record is delivered.
  CopyTexts(Required(answer, "the pay answer"), *data,
            {{&PayData::sessionId, "GetSessionId"},
             {&PayData::timeStamp, "GetTimeStamp"},
             {&PayData::error, "GetError"},
             {&PayData::userData, "GetUserData"}});
  return data;
}

std::shared_ptr<ChargeData> CopyCharge(const ObjectPtr& answer) {
  const ObjectPtr charge = Required(answer, "the charge answer");
  auto data = std::make_shared<ChargeData>();
  CopyTexts(charge, *data,
            {{&ChargeData::openId, "GetOpenId"},
             {&ChargeData::openKey, "GetOpenKey"},
             {&ChargeData::payToken, "GetPayToken"},
             {&ChargeData::pf, "GetPf"},
             {&ChargeData::pfKey, "GetPfKey"},
             {&ChargeData::sessionId, "GetSessionId"},
             {&ChargeData::sessionType, "GetSessionType"},
             {&ChargeData::timeStamp, "GetTimeStamp"},
             {&ChargeData::url, "GetUrl"},
             {&ChargeData::error, "GetError"},
             {&ChargeData::orderId, "GetOrderId"},
             {&ChargeData::productId, "GetProductId"}});
  // The dynamic parameters are a list of strings, so they cannot go through the table of text
  // getters above.
  data->DynamicParams = charge->Call("GetDynamicParams").AsStrings();
  return data;
}

}  // namespace

AndroidChannelAgent::ChannelAgentEventListener::ChannelAgentEventListener()
    : BridgeProxy(kListenerInterface) {
  // Each callback runs on an SDK thread: a failure ends it there, with nothing posted.
  auto on = [this](const char* name, std::vector<ValueKind> parameters,
                   std::function<void(const BridgeValues&)> body) {
    // Wraps every callback body in the same failure handling. name is kept as a bare pointer, so
    // it must outlive the listener; the string literals passed below do.
    AddMethod(name, std::move(parameters), [name, body = std::move(body)](const BridgeValues& args) {
      try {
        // The body may throw while it copies the answer. Catching everything here keeps the
        // exception from leaving through the bridge into the SDK's call.
        body(args);
      } catch (...) {
        engine::Debug::LogError(std::string("ChannelAgentEventListener.") + name +
                                " failed: " + DescribeFailure(std::current_exception()));
      }
      // Success and failure return the same empty value, so the SDK is not told that a callback
      // failed.
      return BridgeValue();
    });
  };
  on("onInit", {ValueKind::String}, [](const BridgeValues& args) {
    // This test only avoids needless work on the SDK thread. The slot is read again on the main
    // thread, so the answer goes to the callback set at that time.
    if (!Slots().initCallback.IsSet()) return;
    ToMainThread::PostTask([result = args[0].AsString()] { Slots().initCallback.Invoke(result); });
  });
  on("onLogin", {ValueKind::Object}, [](const BridgeValues& args) {
    if (!Slots().loginCallback.IsSet()) return;
    // The capture is evaluated before PostTask is called, so CopyLogin runs on the SDK thread
    // while the answer is at hand, and an exception from it prevents the post. The task itself
    // carries only the copied record.
    ToMainThread::PostTask([data = CopyLogin(args[0].AsObject())] { Slots().loginCallback.Invoke(data); });
  });
  on("onPay", {ValueKind::Object}, [](const BridgeValues& args) {
    if (!Slots().payCallback.IsSet()) return;
    ToMainThread::PostTask([data = CopyPay(args[0].AsObject())] { Slots().payCallback.Invoke(data); });
  });
  on("onCharge", {ValueKind::Object}, [](const BridgeValues& args) {
    if (!Slots().chargeCallback.IsSet()) return;
    ToMainThread::PostTask([data = CopyCharge(args[0].AsObject())] { Slots().chargeCallback.Invoke(data); });
  });
  on("onLogout", {ValueKind::String}, [](const BridgeValues& args) {
    if (!Slots().logoutCallback.IsSet()) return;
    ToMainThread::PostTask([reason = args[0].AsString()] { Slots().logoutCallback.Invoke(reason); });
  });
  // The listener interface has two forms of onLogout, told apart by parameter kind. Both lead to
  // the same slot.
  on("onLogout", {ValueKind::Object}, [](const BridgeValues& args) {
    if (!Slots().logoutCallback.IsSet()) return;
    // The reason object's text is read on the main thread.
    ToMainThread::PostTask([reason = args[0].AsObject()] {
      // A null reason object still reports the logout, only without text.
      Slots().logoutCallback.Invoke(reason ? reason->ToString() : std::nullopt);
    });
  });
  // The argument is ignored: the SDK is asking for the user information, and PushUserInfo builds
  // the reply on the main thread.
  on("onRefreshUserInfo", {ValueKind::Object}, [](const BridgeValues&) {
    if (!Slots().userInfoRefreshAction.IsSet()) return;
    ToMainThread::PostTask([] { PushUserInfo(); });
  });
  on("onRequestExit", {}, [](const BridgeValues&) {
    if (!Slots().doExitAction.IsSet()) return;
    ToMainThread::PostTask([] { Slots().doExitAction.Invoke(); });
  });
}

const ObjectPtr& AndroidChannelAgent::Activity() {
  // A single listener serves for the whole run and is reused if setting up the accessor has to be
  // tried again.
  static const auto javaListener = std::make_shared<ChannelAgentEventListener>();
  static ObjectPtr activity;
  if (!activity) {
    ObjectPtr accessor = Required(device::BridgeClass(kAccessorClass).CallStatic("Singleton").AsObject(),
                                  "the channel accessor");
    accessor->Call("SetEventListener", javaListener);
    // Stored only after the listener is registered. If getting the accessor or registering throws,
    // activity stays null and the next call starts over, so no caller gets an accessor without a
    // listener.
    activity = std::move(accessor);
  }
  return activity;
}

void AndroidChannelAgent::PushUserInfo() {
  ObjectPtr info = device::BridgeClass(kUserInfoClass).New();
  const std::shared_ptr<UserInfo>& user = ChannelAgent::UserData();
  // Must come before the setters: the callback may change the record, and the values are read from
  // it only afterwards.
  Slots().userInfoRefreshAction.Invoke(user);
  info->Call("SetRoleId", user->roleId);
  info->Call("SetRoleName", user->roleName);
  info->Call("SetRoleLevel", user->roleLevel);
  info->Call("SetProfession", user->profession);
  info->Call("SetZoneId", user->zoneId);
  info->Call("SetZoneName", user->zoneName);
  info->Call("SetCurrency", user->currency);
  info->Call("SetDiamond", user->diamond);
  info->Call("SetVip", user->vip);
  info->Call("SetPartyName", user->partyName);
  info->Call("SetSign", user->sign);
  info->Call("SetAccountId", user->accountId);
  info->Call("SetLoginUrl", user->loginUrl);
  info->Call("SetChargeUrl", user->chargeUrl);
  info->Call("SetIP", user->ip);
  info->Call("SetRoleCreateTime", user->roleCreateTime);
  // The finished object is handed over last, so the SDK sees the user information with every field
  // set.
  Activity()->Call("OnUserInfoGet", info);
}

// Activity() registers the listener before the SDK's Init is called, so the onInit answer has
// somewhere to arrive. No user information is pushed at this point.
void AndroidChannelAgent::Init() { Activity()->Call("Init"); }

void AndroidChannelAgent::Login() {
  // Runs the refresh callback and updates the SDK before the login starts. If the push throws, the
  // login is not attempted.
  PushUserInfo();
  Activity()->Call("Login");
}

void AndroidChannelAgent::Logout() {
  PushUserInfo();
  Activity()->Call("Logout");
}

OptionalText AndroidChannelAgent::GetAgentId() { return Activity()->Call("AgentId").AsString(); }

void AndroidChannelAgent::Charge(const OptionalText& orderId, const OptionalText& productId, int32_t count) {
  PushUserInfo();
  Activity()->Call("Charge", orderId, productId, count);
}

void AndroidChannelAgent::Pay(const PayRequest& request) {
  PushUserInfo();
  // A new order object is made for each payment, so no value from an earlier request can remain in
  // it.
  ObjectPtr order = device::BridgeClass(kPayRequestClass).New();
  order->Call("SetOrderId", request.orderId);
  order->Call("SetProductId", request.productId);
  order->Call("SetProductName", request.productName);
  order->Call("SetProductDescription", request.productDescription);
  order->Call("SetCount", request.count);
  order->Call("SetMoneyAmount", request.moneyAmount);
  order->Call("SetCurrencyAmount", request.currencyAmount);
  order->Call("SetCurrencyName", request.currencyName);
  Activity()->Call("Pay", order);
}

void AndroidChannelAgent::BehaviourTrigger(BehaviourType type) {
  PushUserInfo();
  Activity()->Call("OnBehaviourTrigger", NameOf(type));
}

void AndroidChannelAgent::BehaviourTriggerParam(BehaviourType type, const OptionalTexts& parameters) {
  PushUserInfo();
  std::string joined;
  // An absent list is treated as empty here, so the loop does not run and the log line ends after
  // the equals sign.
  for (const std::string& parameter : parameters.value_or(std::vector<std::string>{})) {
    // The separator goes in front of each text once something has been joined: "a" and "b" become
    // "a, b".
    joined += (joined.empty() ? "" : ", ") + parameter;
  }
  engine::Debug::Log("BehaviourTriggerParam arg = " + joined);
  // The SDK gets the list itself; the joined text serves only the log.
  Activity()->Call("BehaviourTriggerParam", NameOf(type), parameters);
}

// This operation and those after it go straight to the accessor without pushing user information
// first.
bool AndroidChannelAgent::SDKHasUpdateVoid() { return Activity()->Call("SDKHasUpdateVoid").AsBool(); }

bool AndroidChannelAgent::NeedHotCloud() { return Activity()->Call("NeedHotCloud").AsBool(); }

void AndroidChannelAgent::FacebookActive(const OptionalText& type) {
  Activity()->Call("FacebookActive", type);
}

void AndroidChannelAgent::GetSDKInfo(SdkInfo& info) {
  ObjectPtr answer = Required(Activity()->Call("GetSdkInfo").AsObject(), "the SDK information");
  // The answers are collected in a local record, so a getter that throws halfway leaves the
  // caller's record as it was.
  SdkInfo read;
  read.facebookShow = answer->Call("GetFacebookShow").AsInt();
  read.morePayShow = answer->Call("GetMorePayShow").AsInt();
  read.facebookEffectShow = answer->Call("GetFacebookEffectShow").AsInt();
  read.evalShow = answer->Call("GetEvalShow").AsInt();
  read.sdkInfoZoneId = answer->Call("GetSDKInfoZoneId").AsString();
  read.isSDKInfoReady = answer->Call("GetSDKInfoReady").AsBool();
  info = read;
}

void AndroidChannelAgent::ConnectSdkGM() { Activity()->Call("ConnectSdkGM"); }

void AndroidChannelAgent::SdkShared(const OptionalText& shareType) {
  Activity()->Call("SdkShared", shareType);
}

void AndroidChannelAgent::SetSdkNotify(const OptionalText& notificationType, bool on) {
  Activity()->Call("SetSdkNotify", notificationType, on);
}

}  // namespace Halcyra
