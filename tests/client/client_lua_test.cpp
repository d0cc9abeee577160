// test-labels: threads
#include "client/client_lua.h"

#include <gtest/gtest.h>

#include <string>

#include "base/host_config.h"
#include "base/md5.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "foundation/scheduler.h"
#include "luabind/lua_fixture.h"
#include "peers/http_test_server.h"
#include "support/temp_dir.h"
#include "widgets/ui_event_listener.h"

namespace {

using testing_support::TempDir;

// Runs Lua snippets against the client bindings, with a scheduler object and a temporary folder
// for each test. The host configuration is reached through a shared Current() object, so it is
// cleared both before and after a test to keep settings from leaking into the next one.
class ClientLuaTest : public luabind_testing::LuaTest {
 protected:
  void SetUp() override {
    LuaTest::SetUp();
    Halcyra::Scheduler::CreateSchedulerObject();
    base::HostConfig::Current().Clear();
    base::HostConfig::Current().Set("application.persistentDataPath", dir_.path().string());
    // The classes are registered before Open(), and scripts run only after it. GameObject is given
    // just the two properties that the snippets read.
    registry.Class<engine::GameObject>("GameObject")
        .ReadOnly("name", [](engine::GameObject& o) { return o.name(); })
        .ReadOnly("transform", [](engine::GameObject& o) { return o.transform(); });
    registry.Class<engine::Transform>("Transform");
    registry.Class<Halcyra::Scheduler>("Halcyra.Scheduler").Component();
    Vesk::RegisterClientFileClasses(registry);
    Open();
    // The path is pasted into a quoted Lua string as it stands, so it must contain no quote or
    // backslash.
    Run("folder = '" + dir_.path().string() + "'");
  }
  void TearDown() override {
    base::HostConfig::Current().Clear();
    LuaTest::TearDown();
  }

  void SetGlobal(const char* name, engine::GameObject* object) {
    // Push leaves the value on the Lua stack and lua_setglobal pops it, so the stack ends at its
    // old height.
    luabind::Value<engine::GameObject*>::Push(state->L(), object);
    lua_setglobal(state->L(), name);
  }

  // Runs frames until the Lua expression is true.
  void StepUntil(const std::string& expression) {
    // The expression is evaluated before each frame and once more below, so it should have no side
    // effects. The limit of 1000 frames turns a callback that does not arrive into a test failure,
    // not a hang.
    for (int frame = 0; frame < 1000 && Eval(expression) != "true"; ++frame) Step();
    EXPECT_EQ(Eval(expression), "true");
  }

  TempDir dir_;
};

TEST_F(ClientLuaTest, ScriptsDownloadAFileWithProgress) {
  testing_peers::HttpTestServer server;
  std::string body(3000, 'd');
  testing_peers::HttpRoute route = testing_peers::HttpRoute::Text(body);
  route.ranges = true;
  server.Route("/f", route);
  // `details` and `outcome` are globals on purpose of later reads, as each Run or Eval is a
  // separate chunk that cannot see `r`, which is local. With a readStep of 1000, the 3000-byte
  // body takes at least three reads.
  Run("local r = Vesk.FileDownloader.Request.New()\n"
      "r.url = '" + server.Url("/f") + "'\n"
      "r.localPath = folder .. '/got.bin'\n"
      "r.md5 = '" + base::Md5Hex(body) + "'\n"
      "r.readStep = 1000\n"
      "details = Vesk.FileDownloader.ProcessDetails.New()\n"
      "r.proccessData = details\n"
      "r.onComplete = function(e) outcome = e end\n"
      "assert(type(r.onComplete) == 'function' and r.useBreakpoint == true)\n"
      "Vesk.FileDownloader.DownloadFile(r)");
  StepUntil("outcome ~= nil");
  // An empty outcome means success; a failure would bring its error text.
  EXPECT_EQ(Eval("outcome"), "");
  EXPECT_EQ(Eval("details.downloadedLength .. '/' .. details.contentLength .. ' ' .. details.progress"), "3000/3000 1");
  EXPECT_EQ(TempDir::Read(dir_ / "got.bin"), body);
}

TEST_F(ClientLuaTest, ScriptsCompressArchiveAndExtract) {
  // Nil passes through compression as nil, and a missing archive makes the synchronous extraction
  // return false. The asynchronous one reports through its last callback, so frames have to run
  // before `outcome` is set.
  Run("local packed = Vesk.ZipTool.GZIPCompress('hello hello hello')\n"
      "assert(Vesk.ZipTool.GZIPDecompress(packed) == 'hello hello hello')\n"
      "assert(Vesk.ZipTool.BZIP2DeCompress(Vesk.ZipTool.BZIP2Compress('abc', 9)) == 'abc')\n"
      "assert(Vesk.ZipTool.GZIPCompress(nil) == nil)\n"
      "Vesk.FileToolToLua.WriteFile(folder .. '/src/a.txt', 'alpha')\n"
      "Vesk.FileToolToLua.WriteFile(folder .. '/src/sub/b.txt', 'beta')\n"
      "assert(Vesk.FileToolToLua.IsExitFile(folder .. '/src/a.txt'))\n"
      "assert(not Vesk.FileToolToLua.IsExitFile(folder .. '/src'))\n"
      "Vesk.ZipTool.ZipDirectory(folder .. '/src', folder, 'pack', true)\n"
      "assert(Vesk.ZipTool.UnZipFileSync(folder .. '/none.zip', '') == false)\n"
      "reports = {}\n"
      "Vesk.ZipTool.UnZipFile(folder .. '/pack.zip', folder .. '/out', nil,"
      " function(e) outcome = e end, 0)\n");
  StepUntil("outcome ~= nil");
  EXPECT_NE(Eval("outcome"), "") << "encrypted entries need the password";
  // `outcome` must go back to nil first, or the next wait would end at once on the earlier result.
  Run("outcome = nil\n"
      "Vesk.ZipTool.CreateZip(folder .. '/plain.zip', folder .. '/src', true, '')\n"
      "Vesk.ZipTool.UnZipFile(folder .. '/plain.zip', folder .. '/out',"
      " Vesk.ZipTool.UnZipDelegate(function(p) reports[#reports + 1] = p end), function(e) outcome = e end, 0)\n");
  StepUntil("outcome ~= nil");
  EXPECT_EQ(Eval("outcome"), "");
  // Progress begins at 0 and ends at 1, with four reports in total for this archive.
  EXPECT_EQ(Eval("reports[1] .. ' ' .. reports[#reports] .. ' ' .. #reports"), "0 1 4");
  EXPECT_EQ(Eval("Vesk.FileToolToLua.ReadFile(folder .. '/out/sub/b.txt')"), "beta");
  // A nil source folder raises a Lua error that names the argument, unlike extraction failures,
  // which arrive in the callback.
  EXPECT_NE(ErrorOf("Vesk.ZipTool.CreateZip(folder .. '/x.zip', nil, true, '')").find("SourceZipDirectory"),
            std::string::npos);
}

TEST_F(ClientLuaTest, ScriptUtilities) {
  auto* root = engine::GameObject::Create("Root");
  auto* child = engine::GameObject::Create("Child");
  auto* other = engine::GameObject::Create("Other");
  child->transform()->SetParent(root->transform());
  other->transform()->SetParent(root->transform());
  SetGlobal("root", root);
  SetGlobal("child", child);
  // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Nil counts as 0 and numeric
  // text is converted, so the joined text is "2407".
  EXPECT_EQ(Eval("Vesk.Util.Int(2.5) .. Vesk.Util.Int(3.5) .. Vesk.Util.Int(nil) .. Vesk.Util.Int('7')"), "2407");
  // Float rounds to two decimals in single precision. 3.14 has no exact float value, and Lua's 14
  // digits show the remainder.
  EXPECT_EQ(Eval("Vesk.Util.Long(1e15) .. ' ' .. Vesk.Util.Float(3.14159)"), "1e+15 3.1400001049042");
  // With whole numbers the upper bound is excluded, so 1 is the only possible result.
  EXPECT_EQ(Eval("Vesk.Util.Random(1, 2)"), "1");
  EXPECT_EQ(Eval("Vesk.Util.Random(0.5, 0.5)"), "0.5");
  EXPECT_EQ(Eval("Vesk.Util.Uid('a_b_42')"), "42");
  EXPECT_EQ(Eval("Vesk.Util.md5('')"), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Eval("Vesk.Util.Child(root, 'Child') == child"), "true");
  EXPECT_EQ(Eval("Vesk.Util.Child(root, 'None')"), "nil");
  EXPECT_EQ(Eval("Vesk.Util.Peer(child, 'Other').name"), "Other");
  // A child that is not found gives nil, but asking for a peer of `root` is an error, since it has
  // no parent to search.
  EXPECT_NE(ErrorOf("Vesk.Util.Peer(root, 'Other')"), "");
  // 0/0 is NaN, which has no integer value.
  EXPECT_NE(ErrorOf("Vesk.Util.Int(0/0)"), "");
  EXPECT_NE(ErrorOf("Vesk.Util.Int('x')"), "");
  EXPECT_EQ(Eval("Vesk.Util.AddComponent(child, 'Halcyra', 'Scheduler') ~= nil"), "true");
  EXPECT_NE(child->GetComponent<Halcyra::Scheduler>(), nullptr);
  EXPECT_NE(ErrorOf("Vesk.Util.AddComponent(child, 'System', 'IO')").find("System.IO"), std::string::npos);
  EXPECT_EQ(Eval("Vesk.Util.CheckEnvironment()"), "true");
  // AddClick accepts the number 42 without complaint. The error appears only on the click, where
  // it is logged as an exception after both functions have run.
  Run("clicks = '' Vesk.Util.AddClick(child, function() clicks = clicks .. 'a' end)"
      " Vesk.Util.AddClick(child, function() clicks = clicks .. 'b' end) Vesk.Util.AddClick(child, 42)");
  child->GetComponent<UIEventListener>()->OnClick();
  EXPECT_EQ(Eval("clicks"), "ab") << "both handlers, in order";
  EXPECT_EQ(capture->messages(engine::LogType::Exception).size(), 1u) << "the number fails when clicked";
  Run("Vesk.Util.Log('from lua') Vesk.Util.ClearChild(root.transform)");
  EXPECT_TRUE(capture->Contains("from lua"));
}

}  // namespace
