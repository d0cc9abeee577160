// test-labels: threads
// The device bridge and the simulated phone: values and their kinds, calls matched by name and
// argument kinds, one error type for every failure, answers from C++ and settings, the call log, device
// threads, and the dialogs and picks that wait for a test to answer.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/host_config.h"
#include "device/bridge_class.h"
#include "device/bridge_error.h"
#include "device/simulated_device.h"
#include "device/simulated_object.h"
#include "engine/core/main_thread.h"

namespace {

using device::BridgeClass;
using device::BridgeError;
using device::BridgeProxy;
using device::BridgeValue;
using device::BridgeValues;
using device::NativeCall;
using device::SimulatedDevice;
using device::ValueKind;

// The name has to be one the device knows after Reset, because making a BridgeClass of an unknown
// name throws.
constexpr const char* kDeviceTool = "com.halcyra.nativeaccess.DeviceTool";

class SimulatedDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test thread is registered as the main one; the call log test expects "main" for calls
    // made from it.
    engine::SetMainThread();
    base::HostConfig::Current().Clear();
    SimulatedDevice::Instance().Reset();
  }
  // The device and the settings are shared by the whole process, so they are cleared again here to
  // keep answers and logged calls from reaching other tests.
  void TearDown() override {
    SimulatedDevice::Instance().Reset();
    base::HostConfig::Current().Clear();
  }

  // A reference to the shared instance and not a device of its own, so Reset on the instance shows
  // through it.
  SimulatedDevice& device = SimulatedDevice::Instance();
};

// A host listener that notes the threads its callbacks came on.
class NotingProxy : public BridgeProxy {
 public:
  NotingProxy() : BridgeProxy("com.halcyra.test.Listener") {
    // Two methods share the name "onText" and differ only in the kind of their argument, which is
    // what a call is matched on.
    AddMethod("onText", {ValueKind::String}, [this](const BridgeValues& args) {
      texts.push_back(args[0].AsString().value_or("<null>"));
      // Once false, the flag stays false, so a single callback on a wrong thread is enough to fail
      // the test.
      onDevice = onDevice && SimulatedDevice::IsDeviceThread();
      return BridgeValue();
    });
    // Added after the String form, this one takes an untyped null, which fits both.
    AddMethod("onText", {ValueKind::Object}, [this](const BridgeValues&) {
      texts.push_back("<object>");
      return BridgeValue();
    });
    AddMethod("onClick", {}, [this](const BridgeValues&) {
      ++count;
      return BridgeValue();
    });
  }
  // Has no lock, unlike the atomic count below, so "onText" may only be called from one thread at
  // a time.
  std::vector<std::string> texts;
  // Atomic because "onClick" is called from eight device threads at once.
  std::atomic<int> count{0};
  bool onDevice = true;
};

TEST_F(SimulatedDeviceTest, ValuesReadOnlyAsTheirOwnKindAndDescribeThemselves) {
  // The expected "@1" below relies on this being the first object the test makes.
  auto object = std::make_shared<device::SimulatedObject>("com.halcyra.test.Thing");
  // Text is described with quotes and numbers without, which tells "5" from 5. An empty optional
  // string is a null of kind String, yet it is described just like the untyped null.
  const std::pair<BridgeValue, std::string> cases[] = {
      {BridgeValue(), "null"},
      {BridgeValue(true), "true"},
      {BridgeValue(int32_t{-7}), "-7"},
      {BridgeValue("text"), "\"text\""},
      {BridgeValue(std::optional<std::string>()), "null"},
      {BridgeValue(device::StringArray{"a", "b"}), "[\"a\", \"b\"]"},
      {BridgeValue(object), "com.halcyra.test.Thing@1"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(value.Describe(), text);
  EXPECT_EQ(BridgeValue().AsString(), std::nullopt) << "an untyped null reads as any reference";
  EXPECT_EQ(BridgeValue().AsObject(), nullptr);
  // Nothing is converted between kinds: the text "5" is not an int, the int 5 is not text, and a
  // null has no bool to give.
  EXPECT_THROW(BridgeValue("5").AsInt(), BridgeError);
  EXPECT_THROW(BridgeValue(int32_t{5}).AsString(), BridgeError);
  EXPECT_THROW(BridgeValue().AsBool(), BridgeError);
  // The kind of the value comes first and the kind it should fit second. Null fits a reference
  // kind such as StringArray but not a plain Int.
  EXPECT_TRUE(device::Fits(ValueKind::Null, ValueKind::StringArray));
  EXPECT_FALSE(device::Fits(ValueKind::Null, ValueKind::Int));
  EXPECT_FALSE(device::Fits(ValueKind::String, ValueKind::Object));
}

TEST_F(SimulatedDeviceTest, CallsMatchByNameAndArgumentKindsAndEveryFailureIsOneErrorType) {
  auto info = BridgeClass("com.halcyra.channelagent.UserInfo").New();
  EXPECT_NO_THROW(info->Call("SetRoleId", int32_t{3}));
  // The empty optional still carries the kind String, so it matches the parameter although its
  // value is null.
  EXPECT_NO_THROW(info->Call("SetRoleName", std::optional<std::string>()));
  // Turns a failure into "class | message". A call that does not throw gives "no failure", so a
  // missing exception shows up as a plain mismatch of text.
  auto message = [](auto&& call) {
    try {
      call();
    } catch (const BridgeError& error) {
      return error.exceptionClass() + " | " + error.message();
    }
    return std::string("no failure");
  };
  // The signature in the message is built from the kinds that were passed, so "3" gives (String)
  // although the method takes an int.
  EXPECT_EQ(message([&] { info->Call("SetRoleId", "3"); }),
            "java.lang.NoSuchMethodError | com.halcyra.channelagent.UserInfo.SetRoleId(String)");
  EXPECT_EQ(message([&] { info->Call("SetRoleName", int32_t{3}); }),
            "java.lang.NoSuchMethodError | com.halcyra.channelagent.UserInfo.SetRoleName(int)");
  // An unknown class already fails when the BridgeClass is made, before any call.
  EXPECT_EQ(message([] { BridgeClass("com.halcyra.missing.Thing"); }),
            "java.lang.ClassNotFoundException | com.halcyra.missing.Thing");
  EXPECT_EQ(message([] { BridgeClass(kDeviceTool).CallStatic("getNothing"); }),
            "java.lang.NoSuchMethodError | com.halcyra.nativeaccess.DeviceTool.getNothing()");
  EXPECT_EQ(message([] { BridgeClass(kDeviceTool).GetStatic("nothing"); }),
            "java.lang.NoSuchFieldError | com.halcyra.nativeaccess.DeviceTool.nothing");

  // A failure set by a test arrives as a RuntimeException, and what() adds a stack line naming the
  // class and method to the message.
  device.SetFailure(kDeviceTool, "getUUID", "no identifier yet");
  try {
    BridgeClass(kDeviceTool).CallStatic("getUUID");
    ADD_FAILURE() << "getUUID did not throw";
  } catch (const BridgeError& error) {
    EXPECT_EQ(error.exceptionClass(), "java.lang.RuntimeException");
    EXPECT_EQ(
        std::string(error.what()),
        "java.lang.RuntimeException: no identifier yet\n\tat com.halcyra.nativeaccess.DeviceTool.getUUID("
        "Simulated device)");
  }
  // Making the class and calling it stand in one expression, so the test passes whichever of the
  // two throws.
  device.RemoveClass(kDeviceTool);
  EXPECT_THROW(BridgeClass(kDeviceTool).CallStatic("getBatteryLevel"), BridgeError);
}

TEST_F(SimulatedDeviceTest, AnswersComeFromQueuedThenSetThenSettingsThenTheDevicesOwn) {
  // Made once, before any setting or answer, which shows that answers are looked up at each call
  // and not when the class is made.
  BridgeClass tool(kDeviceTool);
  EXPECT_EQ(tool.CallStatic("getBatteryLevel").AsInt(), 100);
  base::HostConfig::Current().Set("device.batteryLevel", "42");
  // The setting holds its own quotes, and the answer comes back without them; the battery level
  // above is a bare number.
  base::HostConfig::Current().Set("device.uuid", "\"uuid-from-settings\"");
  EXPECT_EQ(tool.CallStatic("getBatteryLevel").AsInt(), 42);
  EXPECT_EQ(tool.CallStatic("getUUID").AsString(), "uuid-from-settings");
  device.SetAnswer(kDeviceTool, "getBatteryLevel", int32_t{7});
  // The queue is used up first, giving 1 and 2; then the set answer 7 holds, and the setting 42
  // stays hidden behind it.
  device.QueueAnswers(kDeviceTool, "getBatteryLevel", {int32_t{1}, int32_t{2}});
  EXPECT_EQ(tool.CallStatic("getBatteryLevel").AsInt(), 1);
  EXPECT_EQ(tool.CallStatic("getBatteryLevel").AsInt(), 2);
  EXPECT_EQ(tool.CallStatic("getBatteryLevel").AsInt(), 7);
  // A null that was set counts as an answer, so the call does not fall through to the uuid in the
  // settings.
  device.SetAnswer(kDeviceTool, "getUUID", std::optional<std::string>());
  EXPECT_EQ(tool.CallStatic("getUUID").AsString(), std::nullopt);
}

TEST_F(SimulatedDeviceTest, TheLogKeepsTargetMethodArgumentsAndThread) {
  auto info = BridgeClass("com.halcyra.channelagent.UserInfo").New();
  info->Call("SetZoneId", int32_t{9});
  SimulatedDevice::RunOnDeviceThread([] { BridgeClass(kDeviceTool).CallStatic("getBatteryLevel"); });
  // The join makes sure this call is logged before the log is compared. A plain thread is neither
  // main nor a device thread, so it is logged as "other".
  std::thread([] { BridgeClass(kDeviceTool).CallStatic("getUniqueID"); }).join();
  // Making an object is logged as "<init>" under the bare class name, while calls on it are logged
  // under the name with its number.
  EXPECT_EQ(device.callLog(),
            (std::vector<NativeCall>{{"com.halcyra.channelagent.UserInfo", "<init>", {}, "main"},
                                     {"com.halcyra.channelagent.UserInfo@1", "SetZoneId", {"9"}, "main"},
                                     {kDeviceTool, "getBatteryLevel", {}, "device"},
                                     {kDeviceTool, "getUniqueID", {}, "other"}}));
  // Both the "<init>" entry and the call on "UserInfo@1" count, so the object number is ignored in
  // the match.
  EXPECT_EQ(device.CallsTo("com.halcyra.channelagent.UserInfo").size(), 2u);
  EXPECT_TRUE(device.CallsTo("com.halcyra.channelagent").empty()) << "a class name, not a prefix";
}

TEST_F(SimulatedDeviceTest, DeviceThreadsStartTogetherAndFailuresComeBackToTheCaller) {
  auto proxy = std::make_shared<NotingProxy>();
  SimulatedDevice::RunOnDeviceThreads(8, [&](int) { proxy->Call("onClick"); });
  EXPECT_EQ(proxy->count, 8);
  // The call has finished when this returns, so the texts can be read below without a lock and in
  // a known order.
  SimulatedDevice::RunOnDeviceThread([&] { proxy->Call("onText", "first"); });
  SimulatedDevice::RunOnDeviceThread([&] { proxy->Call("onText", BridgeValue()); });
  EXPECT_EQ(proxy->texts, (std::vector<std::string>{"first", "<object>"}))
      << "an untyped null takes the last fit";
  // Only the String form of "onText" updates the flag, so this speaks for "first" alone.
  EXPECT_TRUE(proxy->onDevice);
  EXPECT_FALSE(SimulatedDevice::IsDeviceThread());
  // The error arises on the device thread, and EXPECT_THROW can see it only because it is raised
  // again on the calling thread.
  EXPECT_THROW(SimulatedDevice::RunOnDeviceThread([&] { proxy->Call("onMissing"); }), BridgeError);
}

TEST_F(SimulatedDeviceTest, DialogsAndPicksWaitUntilATestAnswersForTheUser) {
  auto ok = std::make_shared<NotingProxy>();
  auto no = std::make_shared<NotingProxy>();
  BridgeClass dialogs("com.halcyra.nativeaccess.DialogManager");
  // Each button is a label followed by its listener, so "Yes" is button 0 and "No" is button 1.
  dialogs.CallStatic("showConfirm", "Title", "Sure?", "Yes", ok, "No", no);
  ASSERT_EQ(device.dialogs().shown().size(), 1u);
  // A copy, because the tap below takes the dialog out of the list.
  const device::ShownDialog shown = device.dialogs().shown()[0];
  EXPECT_EQ(shown.message, "Sure?");
  EXPECT_EQ(shown.buttons[1].label, "No");
  // With two buttons, index 2 is one past the last. The refused tap leaves the dialog open, so the
  // next one can still answer it.
  EXPECT_THROW(device.dialogs().Tap(0, 2), std::out_of_range);
  device.dialogs().Tap(0, 1);
  EXPECT_TRUE(device.dialogs().shown().empty());
  EXPECT_EQ(no->count, 1);
  EXPECT_EQ(ok->count, 0);

  auto listener = std::make_shared<device::SimulatedObject>("com.halcyra.test.PickListener");
  std::vector<std::string> picks;
  // The method takes two strings, and the answer below passes a null typed as String for the
  // second, which the handler notes as "-".
  listener->Method("onPick", {ValueKind::String, ValueKind::String}, [&](const BridgeValues& args) {
    picks.push_back(args[0].AsString().value_or("-") + "|" + args[1].AsString().value_or("-"));
    return BridgeValue();
  });
  BridgeClass("com.halcyra.nativeaccess.ImagePicker")
      .CallStatic("pickFromCamera", int32_t{200}, int32_t{2}, listener);
  ASSERT_EQ(device.dialogs().pending().size(), 1u);
  EXPECT_EQ(device.dialogs().pending()[0].source, "camera");
  EXPECT_EQ(device.dialogs().pending()[0].scaleSize, 2);
  device.dialogs().AnswerPick(BridgeValue("/p.png"), BridgeValue(std::optional<std::string>()));
  EXPECT_EQ(picks, std::vector<std::string>{"/p.png|-"});
  // The answer above used up the only pending pick, so a second one has nothing to go to.
  EXPECT_THROW(device.dialogs().AnswerPick(BridgeValue(), BridgeValue()), std::logic_error);
}

TEST_F(SimulatedDeviceTest, TheNotificationAdapterKeepsWhatItAcceptsUntilCleared) {
  BridgeClass adapter("com.halcyra.nativeaccess.LocalNotification.locaNotificationAdapter");
  EXPECT_TRUE(adapter.CallStatic("add", "{\"a\":1}").AsBool());
  // The queued false replaces the adapter's own answer for one call, and the text of that call is
  // not kept, as the query below shows.
  device.QueueAnswers(adapter.name(), "add", {false});
  EXPECT_FALSE(adapter.CallStatic("add", "{\"b\":2}").AsBool());
  EXPECT_EQ(adapter.CallStatic("query").AsStrings(), (device::StringArray{"{\"a\":1}"}));
  adapter.CallStatic("clear");
  EXPECT_EQ(adapter.CallStatic("query").AsStrings(), device::StringArray{});
}

}  // namespace
