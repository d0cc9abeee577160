// What scripts ask of the installed host: class and enumeration checks, version tags, layers, and the
// Lua helper's objects and callbacks.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/host_config.h"
#include "luabridge/lua_manager_fixture.h"
#include "luabridge/vesion_tag.h"
#include "ui/panel_manager.h"

namespace {

// Runs expressions in the installed host and compares their text. The version tags and the host
// configuration are shared by the whole process, so both are put back around each test.
class FeatureChecksTest : public luabridge_testing::LuaManagerTest {
 protected:
  void SetUp() override {
    LuaManagerTest::SetUp();
    // One test assigns a new list from Lua. Without this copy, restored in TearDown, the tests
    // after it would see the replaced tags.
    saved_ = Vesk::VesionTag::vesionTag;
    // Layer names are read from this configuration, so entries left by another test would change
    // the masks expected here.
    base::HostConfig::Current().Clear();
  }
  void TearDown() override {
    Vesk::VesionTag::vesionTag = saved_;
    base::HostConfig::Current().Clear();
    LuaManagerTest::TearDown();
  }

  // Evaluates each expression in the range, end excluded, and carries on after a mismatch,
  // printing the expression so that a failing row can be found.
  void ExpectAll(const std::pair<const char*, const char*>* begin,
                 const std::pair<const char*, const char*>* end) {
    for (auto it = begin; it != end; ++it) EXPECT_EQ(Eval(it->first), it->second) << it->first;
  }

 private:
  std::vector<std::string> saved_;
};

// Class names match in any letter case, while method and member names must match exactly. Native
// bridge classes answer by index only; asking for them by their full name gives false.
TEST_F(FeatureChecksTest, ClassChecksFindMainCodeClassesByNameAndTheNativeBridgeByIndex) {
  // Several rows come in pairs that tell methods from members: accountId and IsExisted are found
  // as members but not as methods. Unknown indexes, unknown classes and malformed names give false
  // and raise no error. The third argument may be a table, nil or left out.
  const std::pair<const char*, const char*> cases[] = {
      {"CheckMethodTool.CheckHasMethodInClassByIndex(0, 'Login', {})", "true"},
      {"CheckMethodTool.CheckHasMethodInClassByIndex(0, 'login')", "false"},
      {"CheckMethodTool.CheckHasMethodInClassByIndex(8, 'Login', nil)", "false"},
      {"CheckMethodTool.CheckHasMethodInClassByIndex(-1, 'Login')", "false"},
      {"CheckMethodTool.CheckHasMethodInClassByIndex(2, 'accountId')", "false"},
      {"CheckMethodTool.CheckHasMemberNameInClassByIndex(2, 'accountId')", "true"},
      {"CheckMethodTool.CheckHasMethodInClassByIndex(2, 'ToString')", "true"},
      {"CheckMethodTool.CheckHasMemberNameInClassByIndex(1, 'DialogListener')", "true"},
      {"CheckMethodTool.CheckHasMethodInClassByIndex(5, 'GetBatteryLevel')", "true"},
      {"CheckMethodTool.CheckHasMethodInClassByIndex(7, 'ToJson')", "true"},
      {"CheckMethodTool.CheckHasMemberNameInClassByIndex(9, 'Type')", "false"},
      {"CheckMethodTool.CheckHasMethodInClass('Halcyra.ChannelAgent', 'Login', {})", "false"},
      {"CheckMethodTool.CheckHasMemberInClass('Halcyra.LoginData', 'accountId')", "false"},
      {"CheckMethodTool.CheckHasMethodInClass('VESK.LUAMANAGER', 'DoFile', {})", "true"},
      {"CheckMethodTool.CheckHasMethodInClass('Vesk.LuaManager', 'dofile')", "false"},
      {"CheckMethodTool.CheckHasMethodInClass('BrumelFramework.UIWidgetToLua', 'SetDepth')", "true"},
      {"CheckMethodTool.CheckHasMethodInClass('Vesk.LuaManager', 'IsExisted')", "false"},
      {"CheckMethodTool.CheckHasMemberInClass('Vesk.LuaManager', 'IsExisted')", "true"},
      {"CheckMethodTool.CheckHasMemberInClass('Vesk.LuaHelper', 'HostAction')", "true"},
      {"CheckMethodTool.CheckHasMethodInClass('No.Such.Class', 'Any')", "false"},
      {"CheckMethodTool.CheckHasMethodInClass('..', 'Any')", "false"},
  };
  ExpectAll(std::begin(cases), std::end(cases));
}

// A key may be a name, matched with its exact letter case, or a number equal to one of the values;
// 0.5 is not rounded to a neighbour. A wrong type or a wrong kind of key is an error, not false.
TEST_F(FeatureChecksTest, EnumerationChecksMatchNamesOrValuesAndFailForOtherTypes) {
  const std::pair<const char*, const char*> cases[] = {
      {"CheckMethodTool.CheckHasKeyInEnum(engine.LoadSceneMode, 'Additive')", "true"},
      {"CheckMethodTool.CheckHasKeyInEnum(engine.LoadSceneMode, 'additive')", "false"},
      {"CheckMethodTool.CheckHasKeyInEnum(engine.LoadSceneMode, 1)", "true"},
      {"CheckMethodTool.CheckHasKeyInEnum(engine.LoadSceneMode, 0.5)", "false"},
      {"CheckMethodTool.CheckHasKeyInEnum(engine.LoadSceneMode, 7)", "false"},
  };
  ExpectAll(std::begin(cases), std::end(cases));
  // A registered class is a valid first argument but has no keys to search, so it gets its own
  // message.
  EXPECT_NE(ErrorOf("CheckMethodTool.CheckHasKeyInEnum(Vesk.LuaManager, 'x')").find("not an enumeration"),
            std::string::npos);
  // A boolean is neither a name nor a value, so the call is turned down before any lookup, as is
  // the plain table below.
  EXPECT_NE(ErrorOf("CheckMethodTool.CheckHasKeyInEnum(engine.LoadSceneMode, true)")
                .find("invalid arguments to method: CheckMethodTool.CheckHasKeyInEnum"),
            std::string::npos);
  EXPECT_NE(ErrorOf("CheckMethodTool.CheckHasKeyInEnum({}, 'Single')").find("invalid arguments"),
            std::string::npos);
}

TEST_F(FeatureChecksTest, VersionTagsAreExactAndFollowTheListScriptsWrite) {
  EXPECT_EQ(Eval("Vesk.VesionTag.HasTag('CameraShakeFlag')"), "true");
  EXPECT_EQ(Eval("Vesk.VesionTag.HasTag('cameraShakeFlag')"), "false");
  // Joins the second tag, Netobs, with the list's count n, which is 2. Scripts see the list
  // counted from 1.
  EXPECT_EQ(Eval("Vesk.VesionTag.vesionTag[2] .. Vesk.VesionTag.vesionTag.n"), "Netobs2");
  // Assigning replaces the whole list instead of adding to it, so the earlier tags no longer
  // match.
  Run("Vesk.VesionTag.vesionTag = {'Replaced'}");
  EXPECT_EQ(Eval("Vesk.VesionTag.HasTag('Replaced')"), "true");
  EXPECT_EQ(Eval("Vesk.VesionTag.HasTag('Netobs')"), "false");
}

// Masks have one bit per named layer, and a layer without a name adds nothing. Names come from the
// host configuration at the time of the call, so the same expression gives 0 before the entries
// are set and 768 after.
TEST_F(FeatureChecksTest, LayersConvertThroughTheEnginesLayerNames) {
  EXPECT_EQ(Eval("Vesk.Layers.GetMask(8, 9)"), "0") << "no names yet";
  base::HostConfig::Current().Set("layers.8", "QualityScene");
  base::HostConfig::Current().Set("layers.9", "QualityRole");
  // Layer 8 is 256 and layer 9 is 512, together 768. Layer 3 has no name, which leaves 256 for the
  // second row. UI is layer 5, so 32 + 512 = 544, with the unknown name skipped.
  const std::pair<const char*, const char*> cases[] = {
      {"Vesk.Layers.GetMask(8, 9)", "768"},
      {"Vesk.Layers.GetMask(8, 3)", "256"},
      {"Vesk.Layers.GetMask()", "0"},
      {"Vesk.Layers.GetMask('UI', 'QualityRole', 'Nope')", "544"},
      {"Vesk.Layers.NameToLayer('Nope')", "-1"},
      {"Vesk.Layers.NameToLayer('QualityScene')", "8"},
      {"'[' .. Vesk.Layers.LayerToName(3) .. ']'", "[]"},
      {"Vesk.Layers.LayerToName(5)", "UI"},
      {"Vesk.Layers.QualityScene + Vesk.Layers.QualityRole + Vesk.Layers.ColliderScene + "
       "Vesk.Layers.ColliderRole",
       "44"},
  };
  ExpectAll(std::begin(cases), std::end(cases));
  // Arguments must be all numbers or all names; a mix, a table or an explicit nil fails the whole
  // call instead of giving a partial mask. No arguments at all is allowed and gives 0.
  for (const char* mixed :
       {"Vesk.Layers.GetMask(8, 'UI')", "Vesk.Layers.GetMask({8})", "Vesk.Layers.GetMask(nil)"}) {
    EXPECT_NE(ErrorOf(mixed).find("invalid arguments to method: Vesk.Layers.GetMask"), std::string::npos)
        << mixed;
  }
  EXPECT_NE(ErrorOf("Vesk.Layers.QualityScene = 1").find("read-only"), std::string::npos);
}

// Managers come back as nil until one exists, and GetType returns the very table scripts use for
// the class.
TEST_F(FeatureChecksTest, TheLuaHelperHandsOutManagersAndClassDescriptors) {
  EXPECT_EQ(Eval("Vesk.LuaHelper.GetType('Vesk.LuaManager') == Vesk.LuaManager"), "true");
  // Unlike the class checks, this lookup needs the exact letter case.
  EXPECT_EQ(Eval("Vesk.LuaHelper.GetType('vesk.luamanager')"), "nil");
  EXPECT_EQ(Eval("Vesk.LuaHelper.GetType('Halcyra.ChannelAgent')"), "nil");
  EXPECT_EQ(Eval("Vesk.LuaHelper.GetPanelManager()"), "nil");
  EXPECT_EQ(Eval("Vesk.LuaHelper.GetResManager()"), "nil");
  EXPECT_EQ(Eval("Vesk.LuaHelper.GetNetManager()"), "nil");
  // Adding the component is enough for the helper to find it; nothing else registers it here.
  auto* panels = engine::GameObject::Create("UI Root")->AddComponent<Vesk::PanelManager>();
  EXPECT_EQ(Vesk::PanelManager::GetScreenScale(), 1.0f);
  // Set through the instance, yet the static GetScreenScale called from Lua returns the new value.
  panels->s_ScreenScale = 2.0f;
  EXPECT_EQ(Eval("Vesk.LuaHelper.GetPanelManager() == Vesk.PanelManager.Singleton()"), "true");
  EXPECT_EQ(Eval("Vesk.PanelManager.GetScreenScale()"), "2");
}

// Checks that each callback gets the right arguments, that errors inside it reach the caller, and
// that the data calls log a warning with the length. The calls table collects every successful
// run, to be compared in order at the end.
TEST_F(FeatureChecksTest, CallbacksCallTheirFunctionAndTheDataCallsWarn) {
  // Each entry begins with the number of arguments received, so a call with none gives 0 and a
  // call with abc gives 1 abc.
  Run("calls = {} function note(...) calls[#calls + 1] = table.concat({tostring(select('#', ...)), ...}, ' "
      "') end");
  Run("Vesk.LuaHelper.Action(note):Invoke()");
  EXPECT_NE(
      ErrorOf("Vesk.LuaHelper.Action(function() error('action broke') end):Invoke()").find("action broke"),
      std::string::npos);

  Run("Vesk.LuaHelper.OnCallLuaFunc('abc', note)");
  EXPECT_TRUE(capture->Contains("OnCallLuaFunc length:>>3"));
  // Without a function the call still logs its warning and adds no entry to calls.
  Run("Vesk.LuaHelper.OnCallLuaFunc('', nil)");
  EXPECT_TRUE(capture->Contains("OnCallLuaFunc length:>>0"));
  // With nil data the function does run and records its entry, and the call fails as well.
  const std::string noData = ErrorOf(
      "Vesk.LuaHelper.OnCallLuaFunc(nil, function(data) calls[#calls + 1] = 'nil data ' .. tostring(data) "
      "end)");
  EXPECT_NE(noData.find("no data"), std::string::npos) << noData;

  // The text holds one two-byte and one four-byte UTF-8 character. Its length is reported as 11,
  // counted in UTF-16 units: 9 without the pair, which takes the other 2. It is 14 bytes and 10
  // characters long.
  const std::string data = "{\"a\":\"\xc3\xa9\xf0\x9f\x98\x80\"}";
  EXPECT_NE(ErrorOf("Vesk.LuaHelper.OnJsonCallFunc('" + data + "', function() error('json broke') end)")
                .find("json broke"),
            std::string::npos);
  EXPECT_TRUE(capture->Contains("OnJsonCallback data:>>" + data + " lenght:>>11"))
      << "warned before the call";
  Run("Vesk.LuaHelper.OnJsonCallFunc('x', note)");
  EXPECT_EQ(Eval("table.concat(calls, '|')"), "0|1 abc|nil data nil|1 x");
}

}  // namespace
