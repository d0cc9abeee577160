// test-labels: threads
// Scripts drive Halcyra.AssetManager over content built by halcyra-bundle: settings and answers,
// loads yielded from coroutines or reported through Lua functions, updates from a server with the
// download events and the update callback.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/asset_manager.h"
#include "assets/bundle_file_info.h"
#include "assets/cache_test_support.h"
#include "assets/wait_load_asset.h"
#include "base/md5.h"
#include "engine/assets/bundle_writer.h"
#include "engine/assets/text_asset.h"
#include "engine/core/behaviour.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "foundation/scheduler.h"
#include "luabind/class_registry.h"
#include "luabind/coroutine_support.h"
#include "luabind/lua_error.h"
#include "luabind/lua_state.h"
#include "peers/http_test_server.h"
#include "support/built_assets.h"
#include "support/built_content.h"
#include "support/lua_eval.h"

namespace Halcyra {
namespace {

const char kScene[] = R"({"format": "halcyra-scene", "version": 1, "objects": [{"id": 1, "name": "Root"}]})";

// The source folders are in mixed case, while the manifest and the scripts name the bundles in
// lower case, as in UI/Login and ui/login. ui/login depends on shared/common, so loading it
// involves a second bundle.
class Content : public testing_support::BuiltContentEnvironment {
  void WriteSources() override {
    Source("bundles/bundles.json", R"({"dependencies": {"ui/login": ["shared/common"]}})");
    Source("bundles/Shared/Common/common.txt", "common");
    Source("bundles/UI/Login/title.txt", "Welcome");
    Source("bundles/Scenes/A/LevelA.scene", kScene);
    Source("scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
  }
};

// GoogleTest takes ownership of the environment, so nothing here deletes it. Registering during
// static initialisation puts it in place before the test run starts, and its set-up then runs
// ahead of every test.
const auto* const kContent = ::testing::AddGlobalTestEnvironment(new Content);

// Owns the Lua coroutines' waits.
class Host : public engine::Behaviour {
  ENGINE_OBJECT(Host, engine::Behaviour)
};
ENGINE_DEFINE_TYPE(Host, "Test.CoroutineHost")

class AssetManagerLuaTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    luabind::ClassRegistry::Instance().StaticClass("Test").Function(
        "Text", [](engine::TextAsset* asset) { return asset ? asset->text() : std::string("<none>"); });
  }
  // AssetManager is static, so whatever the previous test left is disposed, and waited for, before
  // the manifest and file info are loaded again. The Lua state comes after that, and the coroutine
  // host last, because Install needs both. A failed ASSERT leaves state null; GoogleTest then
  // skips the test body but still runs TearDown, which copes with a null state.
  void SetUp() override {
    engine::Engine::Instance().Reset();
    engine::Console::Instance().AddSink(capture);
    Scheduler::CreateSchedulerObject();
    ASSERT_TRUE(testing_support::FinishAssetWait(AssetManager::Dispose(), 0.1));
    ASSERT_TRUE(testing_support::LoadLocalManifestAndFileInfo(0.1));
    state = std::make_unique<luabind::LuaState>();
    state->Publish(luabind::ClassRegistry::Instance());
    state->Start();
    owner = engine::GameObject::Create("coroutines")->AddComponent<Host>();
    luabind::LuaCoroutines::Install(*state, *owner);
    Run("AM = Halcyra.AssetManager");
  }
  // The Lua state goes first, so no script still holds assets or callbacks while the assets are
  // released. The variants and the download address are static settings that the scripts change,
  // so they are cleared here to keep them out of the next test.
  void TearDown() override {
    state.reset();
    testing_support::ReleaseAllAssets(0.1);
    AssetManager::SetActiveVariants({});
    AssetManager::SetDownloadingURL("");
    engine::Engine::Instance().Reset();
    engine::Console::Instance().RemoveSink(capture);
  }

  // Steps frames until the Lua condition holds; downloads run on other threads, so bounded by time.
  bool StepUntil(const std::string& condition) {
    // Each try steps one frame and then compares the result with the text "true". A condition that
    // yields some other truthy value, such as a string, never ends the wait, so callers write "~=
    // nil" or finish with "and true".
    return cache_test::WaitUntil([&] {
      engine::Engine::Instance().Step(0.1);
      return Eval(condition) == "true";
    });
  }
  void Run(const std::string& chunk) { state->DoString(chunk); }
  std::string Eval(const std::string& expression) {
    return testing_support::EvalToString(*state, expression);
  }

  std::shared_ptr<engine::CaptureSink> capture = std::make_shared<engine::CaptureSink>();
  std::unique_ptr<luabind::LuaState> state;
  Host* owner = nullptr;
};

TEST_F(AssetManagerLuaTest, SettingsAnswersAndTheManifestVersion) {
  Run(R"(
    AM.ActiveVariants = {"hd", "sd"}
    assert(AM.ActiveVariants.n == 2 and AM.ActiveVariants[2] == "sd")
    assert(AM.HasManifest and AM.Manifest:CalculateVersion() == AM.CalculateVersion())
    assert(#AM.CalculateVersion() >= 4)
    assert(AM.GetBundleMd5("ui/login") ~= "" and AM.GetBundleSize("ui/login") > 0)

    local id = Halcyra.AssetID.New("ui", "Button")
    assert(id:ToString() == "ui: Button" and id.BundleName == "ui" and not id.IsEmpty)
    assert(id:Equals(Halcyra.AssetID.New("ui", "Button")) and not id:Equals(Halcyra.AssetID.New("UI", "Button")))
    assert(Halcyra.AssetID.Empty.IsEmpty and Halcyra.AssetID.Empty == Halcyra.AssetID.Empty)
    assert(not Halcyra.AssetID.New(nil, nil):Equals(Halcyra.AssetID.Empty), "absent names are not empty ones")

    local blank = Halcyra.AssetBundleInfo.New()
    assert(blank.IsCached and blank.CachedBundles == nil and blank.UnCachedBundles == nil)
  )");
  // The expected values come from the same query made in C++, so the comparison holds whether or
  // not the bundle happens to be cached.
  AssetBundleInfo info = AssetManager::GetBundleInfo("ui/login");
  Run("info = AM.GetBundleInfo('ui/login')");
  EXPECT_EQ(Eval("info.IsCached"), info.IsCached() ? "true" : "false");
  // An absent list short-circuits to nil and reads "nil", an empty one reads "", and names a and b
  // read "a,b". joined builds the same three forms on the C++ side, so absent and empty stay
  // distinguishable.
  auto listed = [&](const char* field) {
    return Eval("info." + std::string(field) + " and table.concat(info." + field + ", ',', 1, info." + field +
                ".n)");
  };
  auto joined = [](const std::optional<std::vector<std::string>>& names) {
    if (!names) return std::string("nil");
    std::string text;
    for (const std::string& name : *names) text += (text.empty() ? "" : ",") + name;
    return text;
  };
  EXPECT_EQ(listed("CachedBundles"), joined(info.CachedBundles));
  EXPECT_EQ(listed("UnCachedBundles"), joined(info.UnCachedBundles));
  // pcall returns false and then the message, and select(2, ...) keeps just the message.
  EXPECT_NE(Eval("select(2, pcall(function() AM.ABCount = 1 end))").find("read-only"), std::string::npos);
}

TEST_F(AssetManagerLuaTest, LoadsYieldedFromCoroutinesOrReportedThroughFunctions) {
  // Results go into globals because later Eval calls run as separate chunks. calledAtOnce copies
  // called straight after the load is requested, before any frame has been stepped.
  Run(R"(
    StartCoroutine(function()
      local wait = AM.LoadObject("ui/login", "title", "TextAsset")
      Yield(wait)
      yielded = Test.Text(wait:GetObject()) .. " " .. tostring(wait.Error)
      local level = AM.LoadLevel("scenes/a", "LevelA", engine.LoadSceneMode.Additive, true)
      Yield(level)
      leveled = tostring(level.Error) .. " " .. tostring(level.keepWaiting)
    end)
    AM.LoadObject(Halcyra.AssetID.New("ui/login", "title"), "TextAsset", function(asset, err)
      called = Test.Text(asset) .. " " .. tostring(err)
    end)
    calledAtOnce = called
    AM.LoadLevel("nope", "X", engine.LoadSceneMode.Additive, true, function(err) levelError = err end)
    failed = AM.LoadObject("nope", "x", "TextAsset")
  )");
  // The error of an unknown bundle can be read from the returned wait at once, with no frame step
  // in between.
  EXPECT_EQ(Eval("failed.Error"), "Load asset bundle nope:x failed.");
  EXPECT_EQ(Eval("calledAtOnce"), "nil") << "callbacks run from the frame step, never inside the call";
  // The four results may arrive in any order. The closing "and true" replaces the last string with
  // the boolean that StepUntil looks for.
  ASSERT_TRUE(StepUntil("yielded and leveled and called and levelError and true"));
  EXPECT_EQ(Eval("yielded"), "Welcome nil");
  EXPECT_EQ(Eval("called"), "Welcome nil");
  EXPECT_EQ(Eval("leveled"), "nil false");
  EXPECT_EQ(Eval("levelError"), "Load Level nope:X failed.");

  // The order of the unload calls matters: the first UnloadAsseBundleImmediate answers true and
  // repeating it answers false. ok and err are globals so that the check below can read the
  // message.
  Run(R"(
    assert(Test.Text(AM.LoadObjectSync("ui/login", "title", "TextAsset")) == "Welcome")
    assert(Test.Text(AM.LoadObjectSync(Halcyra.AssetID.New("shared/common", "common"), "TextAsset")) == "common")
    assert(AM.LoadBundleSync("ui/login") ~= nil and AM.UnloadAsseBundle("ui/login"))
    assert(AM.UnloadAsseBundleImmediate("ui/login") and not AM.UnloadAsseBundleImmediate("ui/login"))
    assert(AM.GetABItemDetails() ~= nil)
    ok, err = pcall(AM.LoadObjectSync, "ui/login", "title", "NoSuchType")
  )");
  EXPECT_NE(Eval("err").find("no engine class is named \"NoSuchType\""), std::string::npos);

  // The count and the manifest flag are read after the yielded Dispose has finished. This has to
  // be the last part of the test, since the manifest is gone afterwards.
  Run("StartCoroutine(function() Yield(AM.Dispose()) disposed = AM.ABCount .. ' ' .. "
      "tostring(AM.HasManifest) end)");
  ASSERT_TRUE(StepUntil("disposed ~= nil"));
  EXPECT_EQ(Eval("disposed"), "0 false");
}

TEST_F(AssetManagerLuaTest, UpdatesFromTheServerReportThroughTheEventsAndTheUpdateCallback) {
  testing_peers::HttpTestServer server;
  // The served text differs from the local "Welcome", so the hash differs too and the bundle
  // counts as not cached until it is updated. Size and MD5 are computed from the very bytes the
  // server sends, so the file info and the download agree.
  engine::BundleWriter writer("ui/login");
  writer.AddAsset("title.txt", "TextAsset", "Welcome back");
  std::string bytes = writer.Build();
  std::string md5 = base::Md5Hex(bytes);
  server.Route("/dl/ui/login", testing_peers::HttpRoute::Text(bytes));
  base::Bytes info = BundleFileInfo::Write({{"ui/login", static_cast<int32_t>(bytes.size()), md5}});
  server.Route("/dl/file_info.txt", testing_peers::HttpRoute::Text(std::string(info.begin(), info.end())));
  Run("AM.DownloadingURL = '" + server.Url("/dl/") + "'");
  // onStart and onFinish are named globals because Remove must later be given the same function
  // values; a function written again would be a different value. tostring(err) turns success into
  // the string "nil", so infoError becomes non-nil either way and the wait can end.
  Run(R"(
    starts, finishes, updates = {}, 0, 0
    function onStart(url) starts[#starts + 1] = url end
    function onFinish() finishes = finishes + 1 end
    AM.DownloadStartEvent:Add(onStart)
    AM.DownloadFinishEvent:Add(onFinish)
    AM.LoadBundleFileInfo(function(err) infoError = tostring(err) end)
  )");
  ASSERT_TRUE(StepUntil("infoError ~= nil"));
  EXPECT_EQ(Eval("infoError"), "nil");
  EXPECT_EQ(Eval("AM.IsVersionCached('ui/login')"), "false");
  // Only reports with a progress from 0 to 1 and a length of 0 are counted. How many arrive
  // depends on timing, so the check below just asks for more than none.
  Run(R"(
    local update = AM.UpdateDelegate.New(function(progress, speed, downloaded, length)
      if length == 0 and progress >= 0 and progress <= 1 then updates = updates + 1 end
    end)
    AM.UpdateBundle("ui/login", update, function(err) updateError = tostring(err) end)
  )");
  ASSERT_TRUE(StepUntil("updateError ~= nil"));
  EXPECT_EQ(Eval("updateError"), "nil");
  EXPECT_NE(Eval("updates"), "0");
  EXPECT_EQ(Eval("AM.IsVersionCached('ui/login') and AM.IsVersionCached('ui/login', '" + md5 + "')"), "true");
  // The file info is requested with an empty version and the bundle with its MD5, in the order in
  // which they were loaded.
  EXPECT_EQ(Eval("table.concat(starts, ' ')"),
            server.Url("/dl/file_info.txt?v=") + " " + server.Url("/dl/ui/login?v=" + md5));
  EXPECT_EQ(Eval("finishes"), "2");

  // Remove answers whether it found the listener, so repeating it gives false.
  EXPECT_EQ(Eval("AM.DownloadStartEvent:Remove(onStart)"), "true");
  EXPECT_EQ(Eval("AM.DownloadStartEvent:Remove(onStart)"), "false");
  // This third download raises finishes from 2 to 3 through onFinish, while starts stays at 2
  // because onStart is no longer registered.
  Run("again = AM.LoadBundleFileInfo()");
  ASSERT_TRUE(StepUntil("not again.keepWaiting"));
  EXPECT_EQ(Eval("#starts .. ' ' .. finishes"), "2 3") << "a removed listener hears nothing";
  Run("AM.DownloadFinishEvent:Remove(onFinish)");

  // The hash given is the one just stored, so the wait ends without error and with a content
  // length of 0. The unknown bundle fails at once because there is no valid hash for it.
  Run("cached = AM.UpdateBundle('ui/login', '" + md5 + "') unknown = AM.UpdateBundle('unknown')");
  EXPECT_EQ(Eval("unknown.Error"), "Bundle hash is invalid");
  ASSERT_TRUE(StepUntil("not cached.keepWaiting"));
  EXPECT_EQ(Eval("tostring(cached.Error) .. ' ' .. cached.ContentLength"), "nil 0");
}

}  // namespace
}  // namespace Halcyra
