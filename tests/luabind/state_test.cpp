#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "luabind/file_source.h"
#include "lua_fixture.h"
#include "support/temp_dir.h"

namespace {

class StateTest : public luabind_testing::LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    luabind::SetFileSource(std::make_shared<luabind::DirectoryFileSource>(scripts.path()));
    Open();
  }
  void TearDown() override {
    luabind::SetFileSource(nullptr);
    LuaTest::TearDown();
  }

  testing_support::TempDir scripts;
};

TEST_F(StateTest, DoFileAndRequireReadThroughTheFileSource) {
  scripts.Write("main.lua", "local msg = require('net.msg')\nresult = msg.text .. ' ' .. tostring(require('net.msg') == msg)");
  scripts.Write("net/msg.lua", "loads = (loads or 0) + 1\nreturn {text = 'hello'}");
  state->DoFile("main");
  EXPECT_EQ(Eval("result"), "hello true");
  EXPECT_EQ(Eval("loads"), "1");
}

TEST_F(StateTest, MissingAndBrokenScriptsFailWithTheirTexts) {
  try {
    state->DoFile("nope");
    FAIL() << "no error";
  } catch (const luabind::LuaError& error) {
    EXPECT_STREQ(error.what(), "cannot open nope: No such file or directory");
  }
  EXPECT_NE(ErrorOf("require('a.b')").find("no script 'a/b' in the file source"), std::string::npos);
  scripts.Write("broken.lua", "local x = = 1");
  EXPECT_NE(ErrorOf("require('broken')").find("error loading module 'broken' from the file source"),
            std::string::npos);
  scripts.Write("raises.lua", "local t = nil\nreturn t.field");
  try {
    state->DoFile("raises");
    FAIL() << "no error";
  } catch (const luabind::LuaError& error) {
    std::string text = error.what();
    EXPECT_NE(text.find("raises:2:"), std::string::npos) << text;
    EXPECT_NE(text.find("stack traceback"), std::string::npos) << text;
  }
}

TEST_F(StateTest, JsonModulesAndLuaJitLibrariesAreThere) {
  state->OpenJson();
  Run(R"(
    local cjson = require("cjson")
    assert(cjson.decode('{"a":[1,2]}').a[2] == 2)
    assert(cjson.encode({x = 1}) == '{"x":1}')
    local safe = require("cjson.safe")
    local value, err = safe.decode("{broken")
    assert(value == nil and err ~= nil)
    assert(cjson_global == nil and rawget(_G, "cjson") == nil, "no global")
    assert(bit.band(0xff, 0x0f) == 0x0f)
    assert(ffi.sizeof("int32_t") == 4 and require("ffi") == ffi)
  )");
}

TEST_F(StateTest, GlobalFunctionsAreFoundByDottedNameAndMissesAreLogged) {
  Run("function Top(a) return a end\nMod = {Inner = {Run = function() return 3 end}}\nNotAFunction = 1");
  EXPECT_TRUE(state->GetFunction("Top"));
  EXPECT_EQ(state->GetFunction("Mod.Inner.Run").Invoke<int>(), 3);
  EXPECT_FALSE(state->GetFunction("NotAFunction"));
  EXPECT_FALSE(state->GetFunction("Missing.Deep"));
  EXPECT_TRUE(capture->Contains("Lua function NotAFunction not exists"));
  EXPECT_TRUE(capture->Contains("Lua function Missing.Deep not exists"));
  capture->Clear();
  EXPECT_FALSE(state->GetFunction("Quiet", false));
  EXPECT_FALSE(capture->Contains("Quiet"));
}

TEST_F(StateTest, ClosingFromInsideACallWaitsForTheOutermostCallToReturn) {
  luabind::LuaState closing;
  std::vector<std::string> seen;
  registry.StaticClass("Host")
      .Function("Close", [&] { closing.Close(); })
      .Function("Call", [&](luabind::LuaFunction f) { f.Call(); })
      .Function("Note",
                [&](std::string what) { seen.push_back(what + (closing.isOpen() ? " open" : " closed")); });
  closing.Publish(registry);
  bool ranAtOnce = false;
  closing.WhenIdle([&] { ranAtOnce = true; });
  EXPECT_TRUE(ranAtOnce) << "outside a call an action runs at once";

  closing.DoString(
      "Host.Call(function() Host.Close() Host.Note('nested') end) Host.Close() Host.Note('outer')");
  EXPECT_EQ(seen, (std::vector<std::string>{"nested open", "outer open"}));
  EXPECT_FALSE(closing.isOpen());
  EXPECT_FALSE(closing.inCall());
}

}  // namespace
