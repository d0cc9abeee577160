// test-labels: threads
// The Lua manager over Lua bundles built by halcyra-bundle: the script table and the name rule,
// require across bundles, coroutines and the looper, print_log, function calls and closing.
#include "luabridge/lua_manager.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/asset_manager.h"
#include "assets/cache_test_support.h"
#include "assets/wait_load_bundle_object.h"
#include "base/host_config.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "foundation/scheduler.h"
#include "foundation/streaming_assets_packer.h"
#include "luabind/class_registry.h"
#include "luabind/file_source.h"
#include "luabind/lua_error.h"
#include "luabridge/lua_log.h"
#include "luabridge/lua_object_pool.h"
#include "luabridge/to_lua_accelerator.h"
#include "support/built_assets.h"
#include "support/built_content.h"
#include "support/lua_eval.h"
#include "support/temp_dir.h"

namespace Vesk {
namespace {

// Two Lua bundles and one other; "shared" is in both Lua bundles.
class Content : public testing_support::BuiltContentEnvironment {
  // The two Lua bundles hold five scripts, with shared in both, while Other holds one that must
  // stay out of reach because its bundle name lacks the lua prefix. Main returns two values and
  // needs Greet from the other bundle; Broken can be read but not compiled.
  void WriteSources() override {
    Source("bundles/LuaA/readme.txt", "a");
    Source("bundles/LuaA/Scripts/Main.lua.bytes",
           "local greet = require('util.greet')\n"
           "result = greet('main')\n"
           "return 'done', 2\n");
    Source("bundles/LuaA/Scripts/shared.lua.bytes", "which = 'a'");
    Source("bundles/LuaB/readme.txt", "b");
    Source("bundles/LuaB/Scripts/Util/Greet.lua.bytes", "return function(who) return 'hello ' .. who end");
    Source("bundles/LuaB/Scripts/shared.lua.bytes", "which = 'b'");
    Source("bundles/LuaB/Scripts/Broken.lua.bytes", "this is not lua");
    Source("bundles/Other/Scripts/Other.lua.bytes", "which = 'other'");
  }
};

const auto* const kContent = ::testing::AddGlobalTestEnvironment(new Content);

template <class Wait>
bool Finish(const std::shared_ptr<Wait>& wait) {
  return testing_support::FinishAssetWait(wait, 0.1);
}

// Each test gets a reset engine, an asset manager with the local manifest, and one manager whose
// Lua state already runs chunks. Tests that need scripts from the bundles call InitStart
// themselves.
class LuaManagerTest : public ::testing::Test {
 protected:
  // Runs once, before the first SetUp makes a manager. The bindings capture nothing of a fixture,
  // so they can serve the Lua states of one test after another.
  static void SetUpTestSuite() {
    luabind::ClassRegistry::Instance()
        .StaticClass("Test")
        .Function("Frame", [] { return engine::Time::frameCount(); })
        .Function("Note", [](std::string note) { Notes().push_back(std::move(note)); });
  }
  // What scripts noted through Test.Note, for what they do once their state may be gone.
  static std::vector<std::string>& Notes() {
    // Lives as long as the process and is not reset by SetUp, so a test that counts notes has to
    // clear it first.
    static std::vector<std::string> notes;
    return notes;
  }
  // The order matters: the scheduler object is made after the reset, the asset manager is disposed
  // of before the manifest is loaded afresh, and the manager comes once that content is known. A
  // failed assertion leaves early, with manager still null.
  void SetUp() override {
    engine::Engine::Instance().Reset();
    engine::Console::Instance().AddSink(capture);
    Halcyra::Scheduler::CreateSchedulerObject();
    ASSERT_TRUE(Finish(Halcyra::AssetManager::Dispose()));
    ASSERT_TRUE(testing_support::LoadLocalManifestAndFileInfo(0.1));
    manager = NewManager();
    // Drops what the setup itself logged, so that tests can compare whole message lists.
    capture->Clear();
  }
  // Assets and bundles go while the engine still runs, the reset then ends the managers, and the
  // process-wide pool and file source are cleared after their users. The sink is removed last, so
  // teardown messages still reach it.
  void TearDown() override {
    Finish(Halcyra::AssetManager::Dispose());
    engine::AssetBundle::UnloadAllAssetBundles(true);
    engine::Engine::Instance().Reset();
    BrumelFramework::LuaObjectPool::Clear();
    luabind::SetFileSource(nullptr);
    engine::Console::Instance().RemoveSink(capture);
  }

  // The Lua state exists as soon as AddComponent returns, but the prefixes are set after that, so
  // InitStart must wait until this has returned. The engine owns the component, and tests end it
  // through its game object.
  static LuaManager* NewManager() {
    auto* made = engine::GameObject::Create("LuaManager")->AddComponent<LuaManager>();
    made->luaBundlePrefix = "lua";
    made->assetNamePrefix = "Scripts/";
    return made;
  }
  void Steps(int count, double seconds = 0.02) {
    for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(seconds);
  }
  void Run(const std::string& chunk) { manager->lua()->DoString(chunk); }
  std::string Eval(const std::string& expression) {
    return testing_support::EvalToString(*manager->lua(), expression);
  }
  std::vector<std::string> Messages(engine::LogType type) const { return capture->messages(type); }

  std::shared_ptr<engine::CaptureSink> capture = std::make_shared<engine::CaptureSink>();
  LuaManager* manager = nullptr;
};

TEST_F(LuaManagerTest, MainFromALuaBundleRequiresAModuleOfAnotherBundle) {
  manager->InitStart();
  EXPECT_EQ(manager->loader()->lookup().size(), 5u);
  EXPECT_EQ(manager->loader()->loadedBundles(), (std::set<std::string>{"luaa", "luab"}));
  manager->DoFile("main");
  EXPECT_EQ(Eval("result"), "hello main");
  EXPECT_EQ(Eval("select('#', Vesk.LuaManager.Singleton():DoFile('main'))"), "2");
  EXPECT_EQ(Eval("Vesk.LuaManager.Singleton():DoFile('main.lua')"), "done");
  EXPECT_TRUE(Messages(engine::LogType::Error).empty());
}

TEST_F(LuaManagerTest, ScriptNamesBecomeLowerCasedAssetNames) {
  EXPECT_EQ(LuaBundleLoader::ExtendedName("main"), "main.lua.bytes");
  EXPECT_EQ(LuaBundleLoader::ExtendedName("main.lua"), "main.lua.bytes");
  EXPECT_EQ(LuaBundleLoader::ExtendedName("Main.LUA"), "Main.LUA.lua.bytes");
  EXPECT_EQ(LuaBundleLoader::ExtendedName("x.bytes"), "x.bytes.lua.bytes");
  manager->InitStart();
  LuaBundleLoader& loader = *manager->loader();
  // Lookup ignores case, so MAIN finds Main. Main.LUA still fails: the .lua check is case
  // sensitive, which makes its extended name Main.LUA.lua.bytes, and no asset has that name.
  EXPECT_TRUE(loader.ReadFile("MAIN").has_value());
  EXPECT_FALSE(loader.ReadFile("Other").has_value());
  EXPECT_FALSE(loader.ReadFile("Main.LUA").has_value());
  EXPECT_EQ(Messages(engine::LogType::Error),
            (std::vector<std::string>{"Load lua file failed: Other.lua.bytes, bundle is not existed.",
                                      "Load lua file failed: Main.LUA.lua.bytes, bundle is not existed."}));
  // Both Lua bundles hold a shared script and the one from LuaA wins; LuaB's would set which to b.
  Run("require('shared')");
  EXPECT_EQ(Eval("which"), "a");
}

TEST_F(LuaManagerTest, FailingScriptsFailDoFileWithTheLuaText) {
  manager->InitStart();
  auto errorOf = [&](const std::string& name) -> std::string {
    try {
      manager->DoFile(name);
    } catch (const luabind::LuaError& error) {
      return error.what();
    }
    return "no error";
  };
  EXPECT_NE(errorOf("Missing").find("cannot open Missing"), std::string::npos);
  EXPECT_NE(errorOf("Broken").find("Broken"), std::string::npos);
}

TEST_F(LuaManagerTest, UnloadedBundlesLoadAgainAndAMissingManifestKeepsTheTable) {
  manager->InitStart();
  manager->UnloadAllLuaBundles();
  EXPECT_TRUE(manager->loader()->loadedBundles().empty());
  // Unloading emptied the set of loaded bundles but not the name table, so DoFile can still find
  // main and load its bundle again on demand.
  manager->DoFile("main");
  // Disposing of the asset manager takes the manifest away. SetupLoadTable must then report that
  // and keep the five earlier entries, not clear them before it looks.
  ASSERT_TRUE(Finish(Halcyra::AssetManager::Dispose()));
  manager->loader()->SetupLoadTable("lua", "Scripts/");
  EXPECT_EQ(Messages(engine::LogType::Error),
            (std::vector<std::string>{"SetupLoadTable failed: no asset bundle manifest."}));
  EXPECT_EQ(manager->loader()->lookup().size(), 5u);
}

TEST_F(LuaManagerTest, CoroutinesResumeOnTheirFramesAndStopCancels) {
  manager->InitStart();
  // StartCoroutine runs the body up to its first wait at once, hence start 0. Frames of 0.02
  // seconds add up to 0.06 on the third, the first past 0.05, and Yield takes one frame more,
  // giving 4.
  Run(R"(
    log = {}
    local first = Test.Frame()
    local function note(what) log[#log + 1] = what .. " " .. (Test.Frame() - first) end
    StartCoroutine(function()
      note("start")
      WaitForSeconds(0.05)
      note("seconds")
      Yield()
      note("yield")
    end)
    stopped = StartCoroutine(function() WaitForSeconds(0.01); note("never") end)
    StopCoroutine(stopped)
  )");
  // Six frames are two more than the log needs. The stopped coroutine was due on the first of
  // them, so a failed cancel would show up as never.
  Steps(6);
  EXPECT_EQ(Eval("table.concat(log, ', ')"), "start 0, seconds 3, yield 4");
}

TEST_F(LuaManagerTest, TheLooperPassesTheFrameTimesToUpdateBeat) {
  manager->InitStart();
  Run(R"(
    beats = {}
    UpdateBeat:Add(function(dt, unscaled) beats[#beats + 1] = string.format("%.2f/%.2f", dt, unscaled) end)
  )");
  Steps(1, 0.02);
  Steps(1, 0.05);
  EXPECT_EQ(Eval("table.concat(beats, ' ')"), "0.02/0.02 0.05/0.05");
  // The handler is still added here, so the frame after Close shows that the beat no longer
  // reaches the closed state.
  manager->Close();
  Steps(1);
  EXPECT_TRUE(Messages(engine::LogType::Error).empty());
}

TEST_F(LuaManagerTest, PrintLogJoinsFormattedArguments) {
  const struct {
    std::string arguments;
    std::string logged;
  } cases[] = {
      {"1, 'a', nil, true, {}", "1    a    nil    true    {}"},
      {"{x = 1}, 2", "{x = 1}    2"},
      {"", ""},
      {"{[1] = 'one'}", "{1 = one}"},
      {"{{}, false}", "{1 = {}, 2 = false}"},
  };
  // The cases pin down the format: four spaces between arguments, nil kept in its place, an empty
  // message for no arguments, and array elements written with their index as key.
  for (const auto& c : cases) {
    capture->Clear();
    Run("print_log(" + c.arguments + ")");
    EXPECT_EQ(Messages(engine::LogType::Log), std::vector<std::string>{c.logged}) << c.arguments;
  }
  capture->Clear();
  // Following a table that holds itself would never end, so the inner reference must come out as
  // an address. The second argument shows that functions print as addresses too.
  Run("local t = {}; t.self = t; print_error(t, print_log)");
  const std::vector<std::string> errors = Messages(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("{self = table:0x")) << errors[0];
  EXPECT_NE(errors[0].find("}    function:0x"), std::string::npos) << errors[0];
  Run("local t = {a = 1, b = 2}; print_log(t)");
  const std::string two = Messages(engine::LogType::Log).back();
  // Lua promises no order for the keys of a table, so both are accepted.
  EXPECT_TRUE(two == "{a = 1, b = 2}" || two == "{b = 2, a = 1}") << two;
}

TEST_F(LuaManagerTest, FunctionsAreCalledWhenTheyExist) {
  Run("calls = {}; function Note(v) calls[#calls + 1] = tostring(v) end; notAFunction = 3");
  manager->CallFunction("Note");
  manager->CallFunction("Note", std::string("x"));
  manager->CallFunction("Missing");
  manager->CallFunction("notAFunction", 1);
  EXPECT_EQ(Eval("table.concat(calls, ',')"), "nil,x");
  EXPECT_FALSE(manager->GetFunction("Missing").valid());
  EXPECT_TRUE(manager->GetFunction("Note").valid());
  // Missing was asked for twice, through CallFunction and GetFunction, yet one report is expected,
  // and none for the global that holds a number.
  EXPECT_EQ(Messages(engine::LogType::Error),
            (std::vector<std::string>{"LuaManager::GetFunction error!func == NULL!!param funcName=Missing"}));
  // An absent function is tolerated, but an error raised inside an existing one must reach the C++
  // caller.
  Run("function Fail() error('inside') end");
  EXPECT_THROW(manager->CallFunction("Fail"), luabind::LuaError);
}

TEST_F(LuaManagerTest, PoolMisuseReachesLogErrorWithoutRecursing) {
  Run(R"(
    reports = {}
    function logError(text)
      reports[#reports + 1] = text
      Vesk.LuaManager.Singleton():DoFile('missing_while_reporting')
    end
  )");
  // No handle has been given out, so 4 names no object and is reported. The LuaError comes from
  // the DoFile inside logError, which fails while the first report is still under way.
  EXPECT_THROW(BrumelFramework::LuaObjectPool::singleton().GetGameObject(4), luabind::LuaError);
  EXPECT_EQ(Eval("reports[1]"), "LuaObjectPool::GetGameObject get NULL!obj handle=4");
  Run("function logError(text) reports[#reports + 1] = text end");
  BrumelFramework::ToLuaAccelerator::LogError("plain");
  // Index 2 shows that the failing handler had added one entry and no more.
  EXPECT_EQ(Eval("reports[2]"), "plain");
  manager->Close();
  capture->Clear();
  // With the Lua state gone, the text must go to the engine's console instead.
  BrumelFramework::ToLuaAccelerator::LogError("after close");
  EXPECT_EQ(Messages(engine::LogType::Error), std::vector<std::string>{"after close"});
}

TEST_F(LuaManagerTest, CloseIsRepeatableAndStopsEverything) {
  manager->InitStart();
  manager->GetObjectPoolSize();
  manager->Close();
  manager->Close();
  EXPECT_EQ(manager->lua(), nullptr);
  EXPECT_EQ(manager->loader(), nullptr);
  EXPECT_EQ(luabind::CurrentFileSource(), nullptr);
  manager->CallFunction("Anything");
  EXPECT_FALSE(manager->GetFunction("Anything").valid());
  engine::Object::DestroyImmediate(manager->gameObject());
  EXPECT_FALSE(BrumelFramework::LuaObjectPool::exists());
  EXPECT_EQ(LuaManager::Singleton(), nullptr);
}

TEST_F(LuaManagerTest, CloseFromAScriptHappensOnceTheOutermostCallHasReturned) {
  const struct {
    const char* where;
    const char* chunk;
    int framesToClose;  // 0: closed when the chunk returns
  } cases[] = {
      {"a script, twice",
       "local m = Vesk.LuaManager.Singleton() m:Close() m:Close() Test.Note(m:GetObjectPoolSize() .. ' "
       "handles')",
       0},
      {"a coroutine's first run",
       "StartCoroutine(function() Vesk.LuaManager.Singleton():Close() Test.Note('still running') end)", 0},
      {"a resumed coroutine",
       "StartCoroutine(function() Yield() Vesk.LuaManager.Singleton():Close() Test.Note('still running') "
       "end)",
       1},
      {"an UpdateBeat handler",
       "UpdateBeat:Add(function() Vesk.LuaManager.Singleton():Close() Test.Note('still running') end)", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    Notes().clear();
    manager->InitStart();
    // Close inside a running script has to wait for the outermost call into Lua to return, or the
    // state would vanish under the code still using it. With 0 frames that call is Run itself;
    // with 1 it is the frame that resumes the coroutine or fires the beat.
    Run(c.chunk);
    for (int frame = 0; frame < c.framesToClose; ++frame) {
      EXPECT_NE(manager->lua(), nullptr) << "open until the call that closes it";
      Steps(1);
    }
    EXPECT_EQ(manager->lua(), nullptr);
    EXPECT_EQ(manager->loader(), nullptr);
    EXPECT_EQ(manager->loop(), nullptr);
    EXPECT_EQ(Notes().size(), 1u) << "the script went on after Close";
    // A closed manager throws from DoFile, while CallFunction quietly does nothing.
    EXPECT_THROW(manager->DoFile("main"), luabind::LuaError);
    manager->CallFunction("Anything");
    // Extra frames would bring out a looper or coroutine that had outlived the state.
    Steps(3);
    EXPECT_TRUE(Messages(engine::LogType::Error).empty());
    EXPECT_TRUE(Messages(engine::LogType::Exception).empty());
    // The old manager goes first, because making a second beside a live one logs an error. The
    // capture is not cleared between cases, so that error would fail the next one.
    engine::Object::DestroyImmediate(manager->gameObject());
    manager = NewManager();
  }
}

TEST_F(LuaManagerTest, ASecondManagerLeavesTheLiveSourceAndPool) {
  const std::shared_ptr<luabind::FileSource> live = luabind::CurrentFileSource();
  // One null entry makes the pool size 1, a mark that would be lost if the second manager's end
  // cleared the pool.
  BrumelFramework::LuaObjectPool::singleton().addToPool(nullptr, 0);
  LuaManager* second = NewManager();
  EXPECT_NE(Messages(engine::LogType::Error).at(0).find("MonoSingleton has init twice!!!type name="),
            std::string::npos);
  EXPECT_EQ(luabind::CurrentFileSource(), live);
  ASSERT_NE(second->lua(), nullptr);
  engine::Object::DestroyImmediate(second->gameObject());
  EXPECT_EQ(luabind::CurrentFileSource(), live);
  EXPECT_EQ(BrumelFramework::LuaObjectPool::singleton().poolSize(), 1);
  EXPECT_EQ(LuaManager::Singleton(), manager);
}

TEST_F(LuaManagerTest, ScriptsReadFromAFolderSource) {
  testing_support::TempDir folder;
  folder.Write("boot.lua", "booted = require('lib.part')");
  folder.Write("lib/part.lua", "return 'from a folder'");
  // Replaces the source that the manager installed, and InitStart is not called, so both DoFile
  // and require must go through the current source. The dot in lib.part stands for a folder:
  // lib/part.lua.
  luabind::SetFileSource(std::make_shared<luabind::DirectoryFileSource>(folder.path()));
  manager->DoFile("boot");
  EXPECT_EQ(Eval("booted"), "from a folder");
}

}  // namespace
}  // namespace Vesk

namespace Vesk {
namespace {

TEST_F(LuaManagerTest, ScriptsReachTheAssetManager) {
  Run(R"(
    local am = Halcyra.AssetManager
    hasManifest = am.HasManifest
    version = am.CalculateVersion()
    am.UnusedBundleAutoReleaseTime = 4
    size = am.GetBundleSize('luaa')
  )");
  EXPECT_EQ(Eval("hasManifest"), "true");
  EXPECT_NE(Eval("version"), "");
  EXPECT_EQ(Halcyra::AssetManager::UnusedBundleAutoReleaseTime(), 4.0f);
  EXPECT_NE(Eval("size"), "0");
  // The setting belongs to the static AssetManager and not to this test's Lua state, so the 4
  // would otherwise carry over into later tests.
  Halcyra::AssetManager::SetUnusedBundleAutoReleaseTime(30);
}

}  // namespace
}  // namespace Vesk
