// test-labels: threads
// The small device services: ids and battery level, native dialogs whose taps reach Lua on the main
// thread, the image picker's answers, the product name, and the screen, other-platform and run-time
// facades.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "device/simulated_dialogs.h"
#include "device/simulated_native_access.h"
#include "device/simulated_object.h"
#include "platform/image_picker.h"
#include "platform_fixture.h"
#include "support/temp_dir.h"

namespace {

using device::BridgeValue;

// Adds nothing to the Lua fixture; it only gives these tests their own suite name. Eval, ErrorOf,
// Run, Step, Calls, device and capture are all inherited.
class DeviceServicesTest : public platform_testing::PlatformLuaTest {};

TEST_F(DeviceServicesTest, TheDeviceToolAnswersFromTheDevice) {
  // Config values are written as JSON text, so a string needs its inner quotes while the number
  // stands bare.
  base::HostConfig::Current().Set("device.uniqueId", "\"A1B2\"");
  base::HostConfig::Current().Set("device.batteryLevel", "55");
  EXPECT_EQ(Eval("Halcyra.DeviceTool.GetUniqueID() .. Halcyra.DeviceTool.GetBatteryLevel()"), "A1B255");
  EXPECT_EQ(Eval("Halcyra.DeviceTool.GetUUID()"), "00000000-0000-0000-0000-000000000000");
  // The failure is keyed by class and method. The same call that just answered now raises a Lua
  // error carrying this text.
  device.SetFailure(device::SimulatedNativeAccess::kDeviceTool, "getUUID", "no permission");
  EXPECT_NE(ErrorOf("Halcyra.DeviceTool.GetUUID()").find("no permission"), std::string::npos);
  // getUUID is logged twice because a call that fails is recorded just like one that answers.
  EXPECT_EQ(Calls("com.halcyra.nativeaccess.", "DeviceTool"),
            (std::vector<std::string>{"getUniqueID()", "getBatteryLevel()", "getUUID()", "getUUID()"}));
}

TEST_F(DeviceServicesTest, ADialogTapRunsOnlyThatButtonsCallbackOnTheMainThreadTheNextFrame) {
  Run(R"(
    taps = {}
    Halcyra.DialogManager.showConfirm('Quit', 'Leave the game?', 'Yes',
        function() assertMain() taps[#taps + 1] = 'yes' end, 'No',
        function() assertMain() taps[#taps + 1] = 'no' end)
    Halcyra.DialogManager.showMessage('Note', 'Saved', 'OK', nil)
  )");
  // A copy taken before any tap, so its indexes stay put while the live list shrinks.
  const std::vector<device::ShownDialog> shown = device.dialogs().shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].title, "Quit");
  EXPECT_EQ(shown[0].buttons[0].label, "Yes");
  EXPECT_EQ(shown[0].buttons[1].listener->className(), "com.halcyra.nativeaccess.DialogListener");
  EXPECT_EQ(shown[1].buttons.size(), 1u);
  // The arguments are the dialog index and the button index. A tapped dialog leaves the list, so
  // the message moves from index 1 to 0 and the second Tap(0, 0) lands on it.
  device.dialogs().Tap(0, 0);
  // The tap only queues the callback; the next Step runs it.
  EXPECT_EQ(Eval("#taps"), "0");
  Step();
  EXPECT_EQ(Eval("table.concat(taps, ',')"), "yes");
  device.dialogs().Tap(0, 0);  // the message, shown without a callback
  Step();
  EXPECT_EQ(Eval("table.concat(taps, ',')"), "yes");
  // A nil callback has to mean "do nothing" and must not be reported as an error.
  EXPECT_TRUE(capture->messages(engine::LogType::Error).empty());
  // With the Java class gone, the call raises in Lua, unlike getProductName below, which logs and
  // returns nil.
  device.RemoveClass(device::SimulatedDialogs::kDialogManager);
  EXPECT_NE(ErrorOf("Halcyra.DialogManager.showMessage('a', 'b', 'c', nil)").find("ClassNotFoundException"),
            std::string::npos);
}

TEST_F(DeviceServicesTest, PickAnswersReachTheCompletionAsStringsOnTheMainThread) {
  std::vector<std::string> answers;
  const std::thread::id main = std::this_thread::get_id();
  auto completion = [&](const Halcyra::OptionalText& picked, const Halcyra::OptionalText& scaled) {
    EXPECT_EQ(std::this_thread::get_id(), main);
    answers.push_back(picked.value_or("<none>") + "|" + scaled.value_or("<none>"));
  };
  Halcyra::ImagePicker::PickFromPhoto(300, 100, completion);
  Halcyra::ImagePicker::PickFromCamera(300, 100, completion);
  Halcyra::ImagePicker::PickFromPhoto(300, 100, completion);
  // A null completion is accepted, and the request still goes to the device with a listener of its
  // own.
  Halcyra::ImagePicker::PickFromPhoto(300, 100, nullptr);
  EXPECT_EQ(
      Calls("com.halcyra.nativeaccess.", "ImagePicker"),
      (std::vector<std::string>{
          "pickFromPhoto(300, 100, ImagePickListener@1)", "pickFromCamera(300, 100, ImagePickListener@2)",
          "pickFromPhoto(300, 100, ImagePickListener@3)", "pickFromPhoto(300, 100, ImagePickListener@4)"}));
  // Requests are answered oldest first. This one passes a plain string and an absent string.
  device.dialogs().AnswerPick(BridgeValue("/sd/a.jpg"), BridgeValue(std::optional<std::string>()));
  // An object is turned into its text, and a null object counts as absent.
  device.dialogs().AnswerPick(BridgeValue(device::SimulatedObject::WithText("/sd/b.jpg")),
                              BridgeValue(device::ObjectPtr()));
  // An object without text counts as absent too. The two values are converted separately, so a
  // missing first one doesn't lose the second.
  device.dialogs().AnswerPick(BridgeValue(device::SimulatedObject::WithText(std::nullopt)),
                              BridgeValue(device::SimulatedObject::WithText("/sd/c_small.jpg")));
  // This answer meets the null completion, which is why the list below ends at three entries.
  device.dialogs().AnswerPick(BridgeValue("/sd/d.jpg"), BridgeValue("/sd/d_small.jpg"));
  EXPECT_TRUE(answers.empty());
  // One frame delivers everything queued, in the order the answers came in.
  Step();
  EXPECT_EQ(answers,
            (std::vector<std::string>{"/sd/a.jpg|<none>", "/sd/b.jpg|<none>", "<none>|/sd/c_small.jpg"}));
}

TEST_F(DeviceServicesTest, TheProductNameIsNoneWithOneErrorWhenTheDeviceFails) {
  base::HostConfig::Current().Set("device.productName", "\"Halcyra Online\"");
  EXPECT_EQ(Eval("Halcyra.PlatformNative.getProductName()"), "Halcyra Online");
  // From here the lookup of the class fails. The facade has to turn that into a nil result and a
  // single log entry, not a Lua error.
  device.RemoveClass(device::SimulatedNativeAccess::kApplicationNative);
  EXPECT_EQ(Eval("Halcyra.PlatformNative.getProductName()"), "nil");
  const std::vector<std::string> errors = capture->messages(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0],
            "-1 getProductName error device::BridgeError: java.lang.ClassNotFoundException: "
            "com.halcyra.nativeaccess.ApplicationNative");
}

TEST_F(DeviceServicesTest, TheScreenListsItsResolutionsAndTheOtherFacadesGiveFixedAnswers) {
  base::HostConfig::Current().Set("screen.width", "1280");
  base::HostConfig::Current().Set("screen.height", "720");
  // With no screen.resolutions set, the list holds one entry, the current size. Index 0 therefore
  // answers 1280x720 and index 1 is already past the end.
  const std::pair<const char*, const char*> plain[] = {
      {"S.GetResolutionWidth() .. 'x' .. S.GetResolutionHeight()", "1280x720"},
      {"S.GetResolutionWidthByIndex(0) .. 'x' .. S.GetResolutionHeightByIndex(0)", "1280x720"},
      {"S.GetResolutionWidthByIndex(1)", "0"},
  };
  // S stays a Lua global, so both tables of expressions can use it.
  Run("S = Vesk.ScreenToLua");
  for (const auto& [lua, expected] : plain) EXPECT_EQ(Eval(lua), expected) << lua;
  // The first entry has no refreshRate, so the list must load without it.
  base::HostConfig::Current().Set(
      "screen.resolutions",
      R"([{"width": 800, "height": 600}, {"width": 1920, "height": 1080, "refreshRate": 120}])");
  // Indexes 2 and -1 fall outside 0 to 1 and give 0 without an error. The current width stays 1280
  // although no listed entry has it, so the list doesn't affect it. The brackets make blank texts
  // visible in the joined result.
  const std::pair<const char*, const char*> listed[] = {
      {"S.GetResolutionWidthByIndex(1) .. 'x' .. S.GetResolutionHeightByIndex(1)", "1920x1080"},
      {"S.GetResolutionWidthByIndex(2)", "0"},
      {"S.GetResolutionHeightByIndex(-1)", "0"},
      {"S.GetResolutionWidth()", "1280"},
      {"tostring(Vesk.RunTimeDetails.IsEditor) .. tostring(Vesk.RunTimeDetails.SimulateAssetBundle) .. "
       "tostring(Vesk.RunTimeDetails.FullResPlayer())",
       "falsefalsefalse"},
      {"'[' .. Vesk.IOSDeviceToLua.GetAdvertisingIdentifier() .. Vesk.IOSDeviceToLua.GetSystemVersion() .. "
       "Vesk.IOSDeviceToLua.GetVendorIdentifier() .. ']' .. Vesk.IOSDeviceToLua.GetGeneration() .. "
       "tostring(Vesk.IOSDeviceToLua.GetAdvertisingTrackingEnabled())",
       "[]0false"},
  };
  for (const auto& [lua, expected] : listed) EXPECT_EQ(Eval(lua), expected) << lua;

  testing_support::TempDir folder;
  const std::filesystem::path file = folder.Write("saves/slot.dat", "kept");
  // Time and permissions are read before the calls, so that any touch of the file by the flag
  // functions shows up afterwards.
  const auto written = std::filesystem::last_write_time(file);
  const auto permissions = std::filesystem::status(file).permissions();
  Run("Vesk.IOSDeviceToLua.SetNoBackupFlag('" + file.string() +
      "') Vesk.IOSDeviceToLua.ResetNoBackupFlag(nil)");
  EXPECT_EQ(testing_support::TempDir::Read(file), "kept");
  EXPECT_EQ(std::filesystem::last_write_time(file), written);
  EXPECT_EQ(std::filesystem::status(file).permissions(), permissions);
}

}  // namespace
