#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/host_config.h"
#include "base/md5.h"
#include "client/adapter_to_lua.h"
#include "client/dev_helper.h"
#include "client/game_manager.h"
#include "device/simulated_device.h"
#include "engine/core/application.h"
#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "luabind/lua_error.h"
#include "luabridge/lua_manager.h"
#include "support/lua_eval.h"
#include "support/temp_dir.h"

namespace {

using device::NativeCall;
using device::SimulatedDevice;

// Scripts call the legacy facade and the developer helper through a running Lua manager's state.
class LegacyFacadeTest : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    base::HostConfig::Current().Set("application.persistentDataPath", folder.path().string());
    SimulatedDevice::Instance().Reset();
    manager = engine::GameObject::Create("LuaManager")->AddComponent<Vesk::LuaManager>();
    helper = engine::GameObject::Create("DevHelper")->AddComponent<Vesk::DevHelper>();
    Run("A = Vesk.OldPrjAdapter.AdapterToLua; U = Vesk.OldPrjAdapter.UtilEx; D = Vesk.DevHelper.Singleton()");
    capture->Clear();
  }
  void TearDown() override {
    SimulatedDevice::Instance().Reset();
    base::HostConfig::Current().Clear();
    EngineTest::TearDown();
  }
  void Run(const std::string& chunk) { manager->lua()->DoString(chunk); }
  std::string Eval(const std::string& expression) {
    return testing_support::EvalToString(*manager->lua(), expression);
  }
  std::vector<std::string> Errors() const { return capture->messages(engine::LogType::Error); }

  testing_support::TempDir folder;
  Vesk::LuaManager* manager = nullptr;
  Vesk::DevHelper* helper = nullptr;
};

TEST_F(LegacyFacadeTest, BitOperationsAreThirtyTwoBitWithShiftCountsModThirtyTwo) {
  struct Case {
    const char* expression;
    const char* expected;
  };
  const Case cases[] = {
      {"A._and(12, 10)", "8"},
      {"A._or(12, 10)", "14"},
      {"A._xor(12, 10)", "6"},
      {"A._not(0)", "-1"},
      {"A._rshift(-8, 1)", "-4"},
      {"A._rshift(1, 33)", "0"},
      {"A._rshift(-1, 31)", "-1"},
      {"A._lshift(1, 31)", "-2147483648"},
      {"A._lshift(1, 32)", "1"},
      {"A._lshift(3, -1)", "-2147483648"},
      {"A._lshift(-1, 4)", "-16"},
  };
  for (const Case& c : cases) EXPECT_EQ(Eval(c.expression), c.expected) << c.expression;
}

TEST_F(LegacyFacadeTest, Utf8CountsAndTruncation) {
  Run("cjk = '\\228\\184\\173\\230\\150\\135\\229\\173\\151'");  // three characters of 3 bytes each
  struct Case {
    const char* expression;
    const char* expected;
  };
  const Case cases[] = {
      {"A.utf8FontCount(cjk)", "9"},
      {"A.utf8CharCount(cjk)", "3"},
      {"A.utf8CharCount('\\240\\159\\152\\128')", "2"},
      {"A.utf8TruncateByByteCount(cjk, 4) == '\\228\\184\\173\\239\\191\\189'", "true"},
      {"A.utf8TruncateByByteCount(cjk, 9) == cjk", "true"},
      {"A.utf8TruncateByByteCount(cjk, 100) == cjk", "true"},
      {"A.utf8TruncateByByteCount('abc', 0) == ''", "true"},
      {"A.utf8TruncateByByteCount('abc', -5) == ''", "true"},
      {"A.utf8FontCount('a\\255b')", "5"},
      {"A.utf8TruncateByByteCount('\\255\\254xyz', 4) == '\\239\\191\\189\\239\\191\\189'", "true"},
      {"A.GetStringByData('ok\\192') == 'ok\\239\\191\\189'", "true"},
  };
  for (const Case& c : cases) EXPECT_EQ(Eval(c.expression), c.expected) << c.expression;
}

TEST_F(LegacyFacadeTest, Base64RoundTripsAndMalformedInputIsAScriptError) {
  EXPECT_EQ(Eval("A.ChangeToBase64('hello')"), "aGVsbG8=");
  EXPECT_EQ(Eval("A.ChangeToBase64('')"), "");
  EXPECT_EQ(Eval("A.B64ToString('aGVsbG8=')"), "hello");
  EXPECT_EQ(Eval("A.B64ToString('aGVs bG8h')"), "hell" "o!");
  EXPECT_EQ(Eval("A.B64ToString(A.ChangeToBase64(cjk or '\\228\\184\\173')) == '\\228\\184\\173'"), "true");
  for (const char* malformed : {"abc", "ab=c", "a===", "!!!!", "aGVsbG8=aGVs"}) {
    EXPECT_THROW(Run(std::string("A.B64ToString('") + malformed + "')"), luabind::LuaError) << malformed;
  }
}

TEST_F(LegacyFacadeTest, DataCacheGivesTheEmptyTextForUnsetKeys) {
  Run("inst = A.getInstance(); inst:setDataCache('k', 'v1'); inst:setDataCache('k', 'v2')");
  EXPECT_EQ(Eval("inst:getDataCache('k')"), "v2");
  EXPECT_EQ(Eval("A.getInstance():getDataCache('never') == ''"), "true");
}

TEST_F(LegacyFacadeTest, DeviceFactsComeFromTheDeviceAndTheEngine) {
  base::HostConfig::Current().Set("systemInfo.deviceModel", "Halcyra Test Phone");
  SimulatedDevice::Instance().SetAnswer("com.halcyra.nativeaccess.DeviceTool", "getBatteryLevel",
                                        int32_t{37});
  EXPECT_EQ(Eval("A.GetBatteryLevel()"), "37");
  EXPECT_EQ(Eval("A.GetDeviceModel()"), "Halcyra Test Phone");
  EXPECT_EQ(Eval("'[' .. A.GetDeviceId() .. ']'"), "[ 0]");
  EXPECT_EQ(Eval("A.getTargetPlatform()"), "2");
  EXPECT_EQ(Eval("A.jsonCall('f', 'a', 'k') == ''"), "true");
  Run("A.setJsonCallback(function() end)");
  EXPECT_EQ(Eval("A.GetCachePath()"), folder.path().string());
  EXPECT_EQ(Eval("U.getDataPath()"), folder.path().string() + "/");
  EXPECT_NE(Eval("A.GetLocalIPAddress()"), "nil");
  // Not an int.
  SimulatedDevice::Instance().SetAnswer("com.halcyra.nativeaccess.DeviceTool", "getBatteryLevel", "full");
  EXPECT_THROW(Run("A.GetBatteryLevel()"), luabind::LuaError);
}

TEST_F(LegacyFacadeTest, CrashReportAgentStartsWithTheConfiguredApplicationId) {
  for (const char* configured : {"", "0123456789"}) {
    SCOPED_TRACE(configured);
    SimulatedDevice::Instance().Reset();
    if (*configured) base::HostConfig::Current().Set("crashReport.appId", std::string("\"") + configured + "\"");
    Run("A.InitCrashReport()");
    std::string id = *configured ? configured : "7d41a09f6e";
    EXPECT_EQ(SimulatedDevice::Instance().callLog(),
              (std::vector<NativeCall>{{"CrashReportAgent", "SetDebugMode", {"false"}, "main"},
                                       {"CrashReportAgent", "Init", {id}, "main"},
                                       {"CrashReportAgent", "EnableUncaughtFailureHandler", {}, "main"}}));
  }
}

TEST_F(LegacyFacadeTest, RestartAndEndGameGoThroughTheGameManager) {
  EXPECT_THROW(Run("A.endGame()"), luabind::LuaError);
  EXPECT_THROW(Run("A.restart()"), luabind::LuaError);
  engine::GameObject* object = engine::GameObject::Create("GameManager");
  object->AddComponent<Vesk::GameManager>();
  Run(R"(
    calls = {}
    function OnMainStop() calls[#calls + 1] = 'stop' end
    function OnMainRestart() calls[#calls + 1] = 'restart' end
    A.endGame()
  )");
  EXPECT_TRUE(engine::Application::isQuitRequested());
  engine::Application::ClearQuitRequest();
  Run("A.restart()");
  EXPECT_EQ(Eval("table.concat(calls, ',')"), "stop,restart");
}

TEST_F(LegacyFacadeTest, FileKeyIsTheSaturatedLengthAndZeroWithoutAFile) {
  std::filesystem::path small = folder.Write("small.bin", "12345");
  std::filesystem::path large = folder / "large.bin";
  { std::ofstream(large, std::ios::binary).put('x'); }
  std::filesystem::resize_file(large, (uintmax_t{1} << 31) + 10);  // sparse: nothing is written
  EXPECT_EQ(Eval("A.GetFileKey('" + small.string() + "')"), "5");
  EXPECT_EQ(Eval("A.GetFileKey('" + large.string() + "')"), "2147483647");
  EXPECT_EQ(Eval("A.GetFileKey('" + (folder / "missing").string() + "')"), "0");
  EXPECT_EQ(Eval("A.GetFileKey('" + folder.path().string() + "')"), "0") << "a folder is not a file";
}

TEST_F(LegacyFacadeTest, TextFilesAreReadWholeAndReplacedAtomically) {
  std::string file = (folder / "new/deeper/notes.txt").string();
  EXPECT_EQ(Eval("U.readText('" + file + "') == ''"), "true");
  EXPECT_EQ(Eval("U.writeText('" + file + "', 'first')"), "true");
  EXPECT_EQ(Eval("U.writeText('" + file + "', 'second \\228\\184\\173')"), "true");
  EXPECT_EQ(testing_support::TempDir::Read(file), "second \xE4\xB8\xAD");
  EXPECT_EQ(Eval("U.readText('" + file + "') == 'second \\228\\184\\173'"), "true");
  std::filesystem::path marked = folder.Write("marked.txt", "\xEF\xBB\xBFtext");
  EXPECT_EQ(Eval("U.readText('" + marked.string() + "')"), "text");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "new/deeper"))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"notes.txt"}) << "no temporary file is left behind";

  std::filesystem::create_directories(folder / "taken");
  EXPECT_THROW(Run("U.writeText('" + (folder / "taken").string() + "', 'x')"), luabind::LuaError);
  EXPECT_TRUE(std::filesystem::is_directory(folder / "taken"));
  EXPECT_EQ(Eval("U.md5Data('')"), base::Md5Hex(std::string_view()));
  EXPECT_EQ(Eval("U.md5Data('abc')"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(LegacyFacadeTest, DeveloperCommandsReachTheDevHelperTable) {
  Run(R"(
    calls = {}
    local function note(...) calls[#calls + 1] = table.concat({...}, ',') end
    DevHelper = {
      sendGM = note, sendEnterFB = note, OnEnterRoom = note,
      SendLeaveFB = function() note('leave') end,
      SendTestPathFinding = function(a, b) note(a.x, a.y, b.x, b.y) end,
    }
    D:SendGM('additem 7')
    D:EnterFB('1', '2', '3')
    D:SendLeaveFB()
    D:OnEnterRoom('pvp', '9')
    D:SendTestPathFinding({x = 1, y = 2}, {x = 3, y = 4})
    D:CallTableFunc('DevHelper', 'sendGM')
    D.LogMode = 3
    D.ProfilerSample = true
  )");
  EXPECT_EQ(Eval("table.concat(calls, '|')"), "additem 7|1,2,3|leave|pvp,9|1,2,3,4");
  EXPECT_EQ(helper->LogMode, 3);
  EXPECT_TRUE(helper->ProfilerSample);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(LegacyFacadeTest, MissingDeveloperFunctionsAreLoggedAndNothingElseHappens) {
  Run("DevHelper = {}; D:SendGM('x'); D:EnterFB('1', '2', '3'); D:SendLeaveFB(); D:OnEnterRoom('a', 'b')");
  Run("D:SendTestPathFinding({x = 0, y = 0}, {x = 1, y = 1})");
  const std::string missing = "DevHelper::CallTableFunc error!LuaFunction not find!!tableName= DevHelper ,functionName= ";
  std::vector<std::string> expected = {
      "LuaManager::GetFunction error!func == NULL!!param funcName=DevHelper.sendGM",
      "DevHelper::SendGM error!Send gm luafunc get failed!",
      "LuaManager::GetFunction error!func == NULL!!param funcName=DevHelper.sendEnterFB",
      missing + "SendEnterFB",
      "LuaManager::GetFunction error!func == NULL!!param funcName=DevHelper.SendLeaveFB",
      missing + "SendLeaveFB",
      "LuaManager::GetFunction error!func == NULL!!param funcName=DevHelper.OnEnterRoom",
      missing + "OnEnterRoom",
      "LuaManager::GetFunction error!func == NULL!!param funcName=DevHelper.SendTestPathFinding",
  };
  EXPECT_EQ(Errors(), expected);
}

TEST_F(LegacyFacadeTest, TimeSamplesPairLastInFirstOutAndAnEmptyStackGivesZero) {
  Run("D:BeginTimeSample()");
  Step(1.0);
  Run("D:BeginTimeSample()");
  Step(0.5);
  EXPECT_EQ(Eval("D:EndTimeSample()"), "0.5");
  EXPECT_EQ(Eval("D:EndTimeSample()"), "1.5");
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(Eval("D:EndTimeSample()"), "0");
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(LegacyFacadeTest, SendGMWithoutALuaManagerLogs) {
  engine::Object::DestroyImmediate(manager->gameObject());
  helper->SendGM("x");
  EXPECT_EQ(Errors(), std::vector<std::string>{"DevHelper::SendGM error!lua manager is null!"});
}

}  // namespace
