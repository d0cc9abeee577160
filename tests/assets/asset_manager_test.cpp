// test-labels: threads
// The asset facade over content built by halcyra-bundle: the manifest and file information of the
// package, bundles with their dependencies, reference counts, variants, updates from a server, levels.
#include "assets/asset_manager.h"

#include <gtest/gtest.h>

#include "assets/asset_bundle_manager.h"
#include "assets/bundle_file_info.h"
#include "assets/wait_load_bundle_file_info.h"
#include "assets/wait_load_bundle_object.h"
#include "assets/wait_load_level.h"
#include "assets/wait_update_asset_bundle.h"
#include "base/md5.h"
#include "cache_test_support.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/bundle_writer.h"
#include "engine/assets/text_asset.h"
#include "engine/core/application.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "foundation/log_item.h"
#include "foundation/log_system.h"
#include "foundation/scheduler.h"
#include "peers/http_test_server.h"
#include "support/built_assets.h"
#include "support/built_content.h"
#include "support/temp_dir.h"

namespace Halcyra {
namespace {

using engine::LoadSceneMode;

// The level bundles a, b and c share this content, so the tests tell the levels apart by scene
// name.
const char kScene[] = R"({"format": "halcyra-scene", "version": 1, "objects": [{"id": 1, "name": "Root"}]})";

// The content every test of this program shares: the facade lives as long as the process.
class Content : public testing_support::BuiltContentEnvironment {
  // The folders give eight bundles, addressed in lower case by the tests. ui/skin depends on
  // tex.sd by name although tex has two variants, which lets a test see what the resolver picked.
  // shared/common serves both ui/login and scenes/a, so its reference count shows how dependencies
  // are held.
  void WriteSources() override {
    Source("bundles/bundles.json", R"({"variants": ["tex.hd", "tex.sd"],
        "dependencies": {"ui/login": ["shared/common"], "ui/skin": ["tex.sd"], "scenes/a": ["shared/common"]}})");
    Source("bundles/Shared/Common/common.txt", "common");
    Source("bundles/UI/Login/title.txt", "Welcome");
    Source("bundles/UI/Skin/skin.txt", "skin");
    Source("bundles/Tex.HD/t.txt", "hd");
    Source("bundles/Tex.SD/t.txt", "sd");
    Source("bundles/Scenes/A/LevelA.scene", kScene);
    Source("bundles/Scenes/B/LevelB.scene", kScene);
    Source("bundles/Scenes/C/LevelC.scene", kScene);
    Source("scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
  }
};

// Registered during static initialisation, so the content is built before the first test.
// GoogleTest owns and deletes the environment; this pointer only gives the tests access to the
// output folder.
const Content* const kContent = static_cast<Content*>(::testing::AddGlobalTestEnvironment(new Content));

// Collects log messages for later checks. Contains compares whole messages, so an expected text
// must be complete, not a fragment.
class CaptureAppender : public ILogAppender {
 public:
  void AppendLog(const LogItem& item) override { messages.push_back(item.Message); }
  bool Contains(const std::string& text) const {
    return std::find(messages.begin(), messages.end(), text) != messages.end();
  }
  std::vector<std::string> messages;
};

// The facade's state is static and outlives a test. SetUp therefore disposes whatever is left and
// loads the manifest again, and TearDown puts the settings it lists back to their usual values.
class AssetManagerTest : public ::testing::Test {
 protected:
  // The capturing sink and appender are attached before anything is loaded, so problems during
  // loading are recorded too. The manifest wait must finish without an error before the file
  // information is loaded, or the test stops here.
  void SetUp() override {
    engine::Engine::Instance().Reset();
    engine::Console::Instance().AddSink(console_);
    LogSystem::AddAppender(log_);
    Scheduler::CreateSchedulerObject();
    // The boot sequence's order: the manifest, then the file information.
    ASSERT_TRUE(Finish(AssetManager::Dispose()));
    auto manifest = AssetManager::LoadLocalManifest("AssetBundle");
    ASSERT_NE(manifest, nullptr);
    ASSERT_TRUE(Finish(manifest));
    ASSERT_EQ(manifest->Error(), std::nullopt);
    AssetManager::LoadLocalBundleFileInfo();
    // Messages from the set-up are dropped, so a later Contains can only match what the test
    // itself caused.
    log_->messages.clear();
  }
  // Assets are released while the engine and the log still work, and the settings follow. The 30
  // seconds matter beyond this test: PackagedCatalogueAndSettings expects that value whatever ran
  // before it.
  void TearDown() override {
    testing_support::ReleaseAllAssets(0.1);
    AssetManager::SetUnusedBundleAutoReleaseTime(30);
    AssetManager::SetReleaseDependenciesBundle(false);
    AssetManager::SetIgnoreHashCheck(false);
    AssetManager::SetActiveVariants({});
    AssetManager::SetDownloadingURL("");
    engine::Engine::Instance().Reset();
    LogSystem::RemoveAppender(log_.get());
    engine::Console::Instance().RemoveSink(console_);
  }

  // Advances the engine by one frame of simulated time. Release delays are tested by passing
  // larger steps instead of sleeping.
  static void Frame(double seconds = 0.1) { engine::Engine::Instance().Step(seconds); }
  // Steps frames until the wait has finished; downloads run on other threads, so this is bounded by
  // time rather than by a frame count.
  template <class Wait>
  static bool Finish(const std::shared_ptr<Wait>& wait) {
    return testing_support::FinishAssetWait(wait, 0.1);
  }
  static std::shared_ptr<AssetBundleItem> Item(const std::string& name) {
    return AssetManager::BundleManager().FindItem(name);
  }
  // A count can really be 0, or even -1 for a resident bundle, so -999 stands for a bundle that
  // has no record.
  static int32_t RefCount(const std::string& name) { return Item(name) ? Item(name)->RefCount() : -999; }
  static std::string Text(const std::shared_ptr<engine::Object>& asset) {
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(asset);
    return text ? text->text() : "<none>";
  }

  std::shared_ptr<engine::CaptureSink> console_ = std::make_shared<engine::CaptureSink>();
  std::shared_ptr<CaptureAppender> log_ = std::make_shared<CaptureAppender>();
};

// Checks what the package alone provides, before anything is downloaded: a packed bundle whose
// hash matches already counts as cached.
TEST_F(AssetManagerTest, PackagedCatalogueAndSettings) {
  EXPECT_TRUE(AssetManager::HasManifest());
  EXPECT_EQ(AssetManager::Manifest()->GetAllAssetBundles().size(), 8u);
  EXPECT_EQ(AssetManager::GetBundleMd5("ui/login"), AssetManager::Manifest()->GetAssetBundleHash("ui/login"));
  EXPECT_GT(AssetManager::GetBundleSize("ui/login"), 0);
  // The version computed from the loaded manifest and file information has to equal the one stored
  // when the content was built.
  EXPECT_EQ(AssetManager::CalculateVersion(), AssetManager::LoadVersion()) << "the tool's version.txt";
  EXPECT_TRUE(AssetManager::IsVersionCached("ui/login"));
  EXPECT_FALSE(AssetManager::IsVersionCached("unknown"));
  AssetBundleInfo info = AssetManager::GetBundleInfo("ui/login");
  EXPECT_TRUE(info.IsCached());
  // The bundle itself comes first and its dependencies follow. The two other lists are unset, not
  // merely empty, when they have no entries.
  EXPECT_EQ(*info.CachedBundles, (std::vector<std::string>{"ui/login", "shared/common"}));
  EXPECT_FALSE(info.UnCachedBundles || info.DownloadingBundles);

  EXPECT_EQ(AssetManager::DownloadWorkerCount(), 4);
  EXPECT_EQ(AssetManager::UnusedBundleAutoReleaseTime(), 30.0f);
  for (auto [written, stored] : std::vector<std::pair<std::string, std::string>>{
           {"http://h/dl/", "http://h/dl"}, {"http://h/dl//", "http://h/dl/"}, {"http://h", "http://h"}, {"", ""}}) {
    AssetManager::SetDownloadingURL(written);
    EXPECT_EQ(AssetManager::DownloadingURL(), stored);
  }
}

// Follows one load from request to unload. The dependency is retained with the request, is open
// when the callback runs, and is let go only after the bundle that needed it has been unloaded.
TEST_F(AssetManagerTest, DependenciesLoadFirstAndAreReleasedLast) {
  AssetManager::SetUnusedBundleAutoReleaseTime(1.0f);
  // With this switch on, unloading ui/login gives back its reference on shared/common, which the
  // counts further down rely on.
  AssetManager::SetReleaseDependenciesBundle(true);
  std::vector<std::string> calls;
  AssetManager::LoadObject("ui/login", "title", engine::TextAsset::StaticType(),
                           [&](const std::shared_ptr<engine::Object>& asset, const std::optional<std::string>& error) {
                             calls.push_back(Text(asset) + (error ? *error : ""));
                             EXPECT_NE(engine::AssetBundle::FindLoaded("shared/common"), nullptr);
                           });
  EXPECT_TRUE(calls.empty()) << "callbacks run from the frame step";
  // The dependency is already counted before the first frame, so nothing can release it while the
  // open is pending.
  EXPECT_EQ(RefCount("shared/common"), 1);
  ASSERT_TRUE(cache_test::WaitUntil([&] {
    Frame();
    return !calls.empty();
  }));
  EXPECT_EQ(calls, std::vector<std::string>{"Welcome"});
  // The load gives its own reference back when it finishes. The count falls to 0, which starts the
  // one second release timer.
  EXPECT_EQ(RefCount("ui/login"), 0);
  EXPECT_TRUE(Item("ui/login")->HasReleaseTimer());
  EXPECT_EQ(AssetManager::GetABItemDetails(),
            "shared/common\trefCount=1\n\nui/login\trefCount=0\n\tshared/common\trefCount=1\n\n");

  // After 0.5 seconds the delay of 1.0 has not run out; 0.6 more makes 1.1 and ui/login goes. That
  // unload takes shared/common from 1 to 0 and starts its own delay, so it needs another 1.1
  // seconds.
  Frame(0.5);
  EXPECT_NE(Item("ui/login"), nullptr) << "not before the delay";
  Frame(0.6);
  EXPECT_EQ(Item("ui/login"), nullptr);
  EXPECT_EQ(engine::AssetBundle::FindLoaded("ui/login"), nullptr);
  EXPECT_EQ(RefCount("shared/common"), 0) << "released by the unload of its dependant";
  Frame(1.1);
  EXPECT_EQ(Item("shared/common"), nullptr);
  EXPECT_EQ(AssetManager::ABCount(), 0);
}

// Walks one bundle through retain, release, rescue within the delay, and residency.
TEST_F(AssetManagerTest, ReferenceCountsAndTheDelayedUnload) {
  AssetManager::SetUnusedBundleAutoReleaseTime(1.0f);
  ASSERT_NE(AssetManager::LoadBundleSync("ui/skin"), nullptr);
  ASSERT_NE(AssetManager::LoadBundleSync("ui/skin"), nullptr);
  EXPECT_EQ(RefCount("ui/skin"), 2);
  // Although ui/skin was loaded twice, its dependency is counted once: the reference belongs to
  // the dependant bundle, not to each load of it.
  EXPECT_EQ(RefCount("tex.hd"), 1) << "no variant active: the first variant in manifest order";
  EXPECT_EQ(Text(AssetManager::LoadObjectSync("ui/skin", "skin", engine::TextAsset::StaticType())), "skin");
  // Loading an object synchronously leaves the count at 2, so it neither keeps a reference nor
  // uses up one held by the caller.
  EXPECT_EQ(RefCount("ui/skin"), 2);
  EXPECT_EQ(AssetManager::LoadObjectSync("ui/skin", "missing", engine::TextAsset::StaticType()), nullptr);

  // Two loads need two unloads. The count goes from 2 to 0, and only then is the bundle due for
  // release.
  EXPECT_TRUE(AssetManager::UnloadAsseBundle("ui/skin"));
  EXPECT_TRUE(AssetManager::UnloadAsseBundle("ui/skin"));
  EXPECT_TRUE(Item("ui/skin")->HasReleaseTimer());
  Frame(0.5);
  // Half of the one second delay has passed. A new request takes the same record over and cancels
  // its timer, so the bundle need not be opened again.
  auto again = AssetManager::LoadObject("ui/skin", "skin", engine::TextAsset::StaticType());
  EXPECT_FALSE(Item("ui/skin")->HasReleaseTimer()) << "retained again within the delay";
  ASSERT_TRUE(Finish(again));
  EXPECT_EQ(Text(again->GetObject()), "skin");
  // The typed getter returns null when the asset is of another type, here a text asset asked for
  // as a manifest.
  EXPECT_EQ(again->GetObject<engine::AssetBundleManifest>(), nullptr);
  EXPECT_EQ(RefCount("ui/skin"), 0);

  // Residency is decided by the start of the name, so "ui/sk" covers ui/skin.
  AssetManager::AddResidentBundlePrefix("ui/sk");
  ASSERT_NE(AssetManager::LoadBundleSync("ui/skin"), nullptr);
  // One load and two unloads take the count from 0 to 1, back to 0 and on to -1. For a resident
  // bundle even a count below zero starts no timer.
  EXPECT_TRUE(AssetManager::UnloadAsseBundle("ui/skin"));
  EXPECT_TRUE(AssetManager::UnloadAsseBundle("ui/skin"));
  EXPECT_EQ(RefCount("ui/skin"), -1);
  EXPECT_FALSE(Item("ui/skin")->HasReleaseTimer());
  // Two seconds is twice the release delay, so a timer started by mistake would have fired by now.
  Frame(2.0);
  EXPECT_NE(Item("ui/skin"), nullptr) << "a resident bundle stays";
  // The immediate unload ignores both the count and residency. With the record gone, a further
  // ordinary unload reports false.
  EXPECT_TRUE(AssetManager::UnloadAsseBundleImmediate("ui/skin"));
  EXPECT_EQ(engine::AssetBundle::FindLoaded("ui/skin"), nullptr);
  EXPECT_FALSE(AssetManager::UnloadAsseBundle("ui/skin"));
}

// The manifest names tex.sd as the dependency, yet the order of the active variants decides which
// of the two is opened.
TEST_F(AssetManagerTest, VariantsFollowTheActiveOrder) {
  // Both variants match, so the first in this list wins: tex.hd is loaded and tex.sd never gets a
  // record.
  AssetManager::SetActiveVariants({"hd", "sd"});
  ASSERT_NE(AssetManager::LoadBundleSync("ui/skin"), nullptr);
  EXPECT_EQ(RefCount("tex.hd"), 1);
  EXPECT_EQ(Item("tex.sd"), nullptr);
  AssetManager::UnloadAsseBundleImmediate("ui/skin");
  AssetManager::UnloadAsseBundleImmediate("tex.hd");

  // With no active variant the resolver falls back to the first variant in the manifest and logs
  // that choice.
  AssetManager::SetActiveVariants({});
  EXPECT_EQ(AssetManager::BundleManager().ResolveVariant("tex.hd"), "tex.hd");
  EXPECT_TRUE(log_->Contains("Ambitious asset bundle variant chosen because there was no matching active variant: tex.hd"));
  AssetManager::SetActiveVariants({"sd"});
  // Asking for one variant can return another: tex.hd resolves to tex.sd because only sd is
  // active. A name without variants comes back unchanged, as shared/common shows.
  EXPECT_EQ(AssetManager::BundleManager().ResolveVariant("tex.hd"), "tex.sd");
  EXPECT_EQ(AssetManager::BundleManager().ResolveVariant("shared/common"), "shared/common");
}

// Runs an update in the order it needs: first the new file information, which makes the packed
// copy outdated, then the bundle it describes, then a load that must see the new content.
TEST_F(AssetManagerTest, UpdatesABundleAndItsFileInformationFromTheServer) {
  testing_peers::HttpTestServer server;
  engine::BundleWriter writer("ui/login");
  writer.AddAsset("title.txt", "TextAsset", "Welcome back");
  std::string bytes = writer.Build();
  // The md5 of the bundle's bytes is its version. The same value goes into the file list, the
  // request address and the cache check.
  std::string md5 = base::Md5Hex(bytes);
  server.Route("/dl/ui/login", testing_peers::HttpRoute::Text(bytes));
  // shared/common is listed with its present size and md5, so it still counts as cached and only
  // ui/login needs a download.
  base::Bytes info = BundleFileInfo::Write({{"ui/login", static_cast<int32_t>(bytes.size()), md5},
                                            {"shared/common", AssetManager::GetBundleSize("shared/common"),
                                             AssetManager::GetBundleMd5("shared/common")}});
  server.Route("/dl/file_info.txt", testing_peers::HttpRoute::Text(std::string(info.begin(), info.end())));
  AssetManager::SetDownloadingURL(server.Url("/dl/"));
  std::vector<std::string> starts;
  auto token = AssetManager::AddDownloadStartEvent([&](const std::string& url) { starts.push_back(url); });

  // Success is reported as an empty optional, so the start value has to be a text; otherwise a
  // callback that never ran would look like success.
  std::optional<std::string> infoError = "not called";
  AssetManager::LoadBundleFileInfo([&](const std::optional<std::string>& error) { infoError = error; });
  ASSERT_TRUE(cache_test::WaitUntil([&] {
    Frame();
    return infoError != "not called";
  }));
  EXPECT_EQ(infoError, std::nullopt);
  EXPECT_EQ(AssetManager::GetBundleMd5("ui/login"), md5);
  // The package still holds ui/login, but under its old md5, and so it does not count as cached
  // for the new one.
  EXPECT_FALSE(AssetManager::IsVersionCached("ui/login"));
  EXPECT_EQ(*AssetManager::GetBundleInfo("ui/login").UnCachedBundles, std::vector<std::string>{"ui/login"});

  int updates = 0;
  std::optional<std::string> updateError = "not called";
  // Of the progress calls, those with a content length of 0 are counted, and at least one has to
  // arrive.
  AssetManager::UpdateBundle(
      "ui/login", [&](float, int32_t, int32_t, int32_t contentLength) { updates += contentLength == 0; },
      [&](const std::optional<std::string>& error) { updateError = error; });
  ASSERT_TRUE(cache_test::WaitUntil([&] {
    Frame();
    return updateError != "not called";
  }));
  EXPECT_EQ(updateError, std::nullopt);
  EXPECT_GE(updates, 1);
  EXPECT_TRUE(AssetManager::IsVersionCached("ui/login"));
  // The start events arrive in request order. The list is asked for with an empty version, the
  // bundle with its md5 as the version.
  EXPECT_EQ(starts, (std::vector<std::string>{server.Url("/dl/file_info.txt?v="), server.Url("/dl/ui/login?v=" + md5)}));
  // The handler writes to a local vector, so it must be removed before the test returns.
  AssetManager::RemoveDownloadStartEvent(token);

  auto wait = AssetManager::LoadObject("ui/login", "title", engine::TextAsset::StaticType());
  ASSERT_TRUE(Finish(wait));
  EXPECT_EQ(Text(wait->GetObject()), "Welcome back");
  // A bundle without a recorded hash cannot be verified, so the update fails at once and no frame
  // is needed to read the error.
  EXPECT_EQ(AssetManager::UpdateBundle("unknown")->Error(), "Bundle hash is invalid");

  // The packaged manifest bundle is served back unchanged, which exercises the remote path without
  // changing the catalogue.
  server.Route("/dl/AssetBundle",
               testing_peers::HttpRoute::Text(testing_support::TempDir::Read(kContent->OutputFolder() / "StreamingAssets/AssetBundle/AssetBundle")));
  std::optional<std::string> manifestError = "not called";
  AssetManager::LoadRemoteManifest("AssetBundle", [&](const std::optional<std::string>& error) { manifestError = error; });
  ASSERT_TRUE(cache_test::WaitUntil([&] {
    Frame();
    return manifestError != "not called";
  }));
  EXPECT_EQ(manifestError, std::nullopt);
  EXPECT_TRUE(AssetManager::HasManifest());
  EXPECT_EQ(Item("AssetBundle"), nullptr) << "the manifest bundle is closed once its manifest is read";

  server.Route("/dl/file_info.txt", testing_peers::HttpRoute::Text("not a bundle file list"));
  // A list that cannot be read gives an error on the wait and replaces nothing, so the md5 from
  // the earlier update is still in force.
  auto malformed = AssetManager::LoadBundleFileInfo();
  ASSERT_TRUE(Finish(malformed));
  ASSERT_TRUE(malformed->Error());
  EXPECT_NE(malformed->Error()->find("malformed"), std::string::npos) << *malformed->Error();
  EXPECT_EQ(AssetManager::GetBundleMd5("ui/login"), md5) << "the previous information stays";
}

// Pins down when an asynchronous single load ends: not when the scene appears, but at the second
// poll after the load, where polls within one frame count as one.
TEST_F(AssetManagerTest, ASynchronousSingleLoadFinishesAtTheSecondPoll) {
  // Folder and extension are stripped from the level path, so "Levels/LevelA.scene" is known as
  // "LevelA".
  auto wait = AssetManager::LoadLevel("scenes/a", "Levels/LevelA.scene", LoadSceneMode::Single, true);
  EXPECT_EQ(wait->levelName(), "LevelA");
  // The wait must keep asking for frames until the scene exists. The limit of 50 frames turns a
  // stuck load into a failure instead of an endless loop.
  while (engine::SceneManager::Instance().GetSceneByName("LevelA") == nullptr) {
    EXPECT_TRUE(wait->PollForFrame(engine::Time::frameCount()));
    Frame();
    ASSERT_LT(engine::Time::frameCount(), 50);
  }
  // The frame step that called the load polled the wait once already (the facade polls the level waits
  // it started); a poll in the same frame gets that answer.
  EXPECT_TRUE(wait->PollForFrame(engine::Time::frameCount()));
  EXPECT_FALSE(wait->IsFinished());
  // This step starts a new frame and supplies the second poll, which is why the wait is finished
  // without an explicit poll here.
  Frame();
  EXPECT_TRUE(wait->IsFinished()) << "finished at the second poll";
  EXPECT_FALSE(wait->PollForFrame(engine::Time::frameCount()));
  EXPECT_EQ(wait->Error(), std::nullopt);
  // The finished wait returned its reference on scenes/a. shared/common keeps 1 because the record
  // of scenes/a still exists and holds it.
  EXPECT_EQ(RefCount("scenes/a"), 0);
  EXPECT_EQ(RefCount("shared/common"), 1);
  EXPECT_TRUE(WaitLoadLevel::SingleLoads().empty());
}

// Four loads are requested before any frame runs. The first, additive, is cancelled by the single
// load after it; A and B then run one after the other, and the last additive load waits for B so
// that its scene is not replaced.
TEST_F(AssetManagerTest, SingleLoadsQueueAndCancelEarlierAdditiveLoads) {
  std::vector<std::string> done;
  // The callback runs long after this helper has returned, so it holds its own copy of the name
  // and refers only to the list that outlives it.
  auto record = [&](const std::string& name) {
    return [&done, name](const std::optional<std::string>& error) { done.push_back(name + ":" + error.value_or("ok")); };
  };
  AssetManager::LoadLevel("scenes/c", "LevelC", LoadSceneMode::Additive, false, record("C"));
  AssetManager::LoadLevel("scenes/a", "LevelA", LoadSceneMode::Single, false, record("A"));
  AssetManager::LoadLevel("scenes/b", "LevelB", LoadSceneMode::Single, false, record("B"));
  AssetManager::LoadLevel("scenes/c", "LevelC", LoadSceneMode::Additive, false, record("C2"));
  EXPECT_TRUE(done.empty());
  ASSERT_TRUE(cache_test::WaitUntil([&] {
    Frame();
    return done.size() == 4;
  }));
  EXPECT_EQ(done, (std::vector<std::string>{"C:Single level changed \"LevelC\" in \"scenes/c\"", "A:ok", "B:ok",
                                            "C2:ok"}));
  auto& scenes = engine::SceneManager::Instance();
  EXPECT_EQ(scenes.GetSceneByName("LevelA"), nullptr) << "replaced by the later single load";
  EXPECT_NE(scenes.GetSceneByName("LevelB"), nullptr);
  EXPECT_NE(scenes.GetSceneByName("LevelC"), nullptr);
  EXPECT_EQ(RefCount("scenes/c"), 0) << "both waits gave their reference back";
}

// Goes through the failures one by one and checks that each leaves the facade usable for the next
// request.
TEST_F(AssetManagerTest, FailuresAreErrorTextsAndNeverWedgeTheFrame) {
  // An unknown bundle is refused during the call itself, so the wait is already finished before
  // any frame.
  auto missing = AssetManager::LoadObject("nope", "x", engine::TextAsset::StaticType());
  EXPECT_FALSE(missing->keepWaiting());
  EXPECT_EQ(missing->Error(), "Load asset bundle nope:x failed.");
  EXPECT_TRUE(log_->Contains("The bundle nope is not record in the manifest."));
  EXPECT_EQ(AssetManager::LoadLevel("nope", "L", LoadSceneMode::Single, false)->Error(), "Load Level nope:L failed.");
  // A failed single load must leave the queue, because later loads wait for the single loads ahead
  // of them.
  EXPECT_TRUE(WaitLoadLevel::SingleLoads().empty());

  std::vector<std::string> calls;
  // The exception must stay within this one callback: the second load on the same bundle still has
  // to deliver its result.
  auto throwing = [&](const std::shared_ptr<engine::Object>&, const std::optional<std::string>&) {
    calls.push_back("throws");
    throw std::runtime_error("callback failure");
  };
  AssetManager::LoadObject("ui/skin", "skin", engine::TextAsset::StaticType(), throwing);
  AssetManager::LoadObject("ui/skin", "skin", engine::TextAsset::StaticType(),
                           [&](const std::shared_ptr<engine::Object>& asset, const std::optional<std::string>&) {
                             calls.push_back(Text(asset));
                           });
  ASSERT_TRUE(cache_test::WaitUntil([&] {
    Frame();
    return calls.size() == 2;
  }));
  EXPECT_EQ(calls, (std::vector<std::string>{"throws", "skin"}));
  // One more frame shows that the callback that threw is not tried again.
  Frame();
  EXPECT_EQ(calls.size(), 2u) << "each callback runs once";

  // Here the bundle exists and opens, but holds no such scene, so the failure comes only after
  // some frames and the reference has to be given back.
  auto noScene = AssetManager::LoadLevel("scenes/b", "Nope", LoadSceneMode::Single, false);
  ASSERT_TRUE(Finish(noScene));
  EXPECT_EQ(noScene->Error(), "Load scene \"Nope\" of \"scenes/b\" failed.");
  EXPECT_EQ(RefCount("scenes/b"), 0) << "its reference given back";
  EXPECT_TRUE(WaitLoadLevel::SingleLoads().empty());

  // A dependency that cannot be requested drops the request; its own bundle is closed once it opens, so
  // that a later request can open it.
  auto info = AssetManager::BundleManager().FileInfo();
  // The file information is replaced by one without shared/common, so ui/login itself can be
  // requested but its dependency cannot.
  AssetManager::BundleManager().SetFileInfo(std::make_shared<BundleFileInfo>(std::vector<BundleFileInfo::Data>{
      {"ui/login", AssetManager::GetBundleSize("ui/login"), AssetManager::GetBundleMd5("ui/login")}}));
  EXPECT_TRUE(AssetManager::LoadObject("ui/login", "title", engine::TextAsset::StaticType())->Error());
  EXPECT_TRUE(log_->Contains("Mssing dependency bundle shared/common."));
  // The open of ui/login was already under way when the request failed. These frames let it
  // complete and be closed again.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(engine::AssetBundle::FindLoaded("ui/login"), nullptr);
  AssetManager::BundleManager().SetFileInfo(info);
  auto retry = AssetManager::LoadObject("ui/login", "title", engine::TextAsset::StaticType());
  ASSERT_TRUE(Finish(retry));
  EXPECT_EQ(Text(retry->GetObject()), "Welcome");

  // Without a manifest nothing is dereferenced: loads fail with their error text.
  AssetManager::BundleManager().SetManifest(nullptr);
  EXPECT_EQ(AssetManager::LoadObject("scenes/c", "x", engine::TextAsset::StaticType())->Error(),
            "Load asset bundle scenes/c:x failed.");
  EXPECT_EQ(AssetManager::LoadBundleSync("tex.sd"), nullptr);
  EXPECT_FALSE(AssetManager::GetBundleInfo("ui/skin").IsCached());
  EXPECT_EQ(AssetManager::CalculateVersion(), "");
}

// Copies the packed file of the bundle into the cache, where loads look first; none for the packed copy.
std::optional<std::filesystem::path> CopyIntoTheCache(const std::string& name, bool cached) {
  if (!cached) return std::nullopt;
  // Package and cache use the same file name, the bundle name followed by its md5, so the copy is
  // found under the hash that is asked for.
  const std::string file = name + "-" + AssetManager::GetBundleMd5(name);
  std::filesystem::path copy = std::filesystem::path(AssetManager::CachePath()) / file;
  // Bundle names contain folders, as in shared/common, and copy_file does not create them.
  std::filesystem::create_directories(copy.parent_path());
  // The tests call this repeatedly for one bundle, so a file left by an earlier round must not
  // make the copy fail.
  std::filesystem::copy_file(
      std::filesystem::path(engine::Application::streamingAssetsPath()) / "AssetBundle" / file, copy,
      std::filesystem::copy_options::overwrite_existing);
  return copy;
}

// Unloads a bundle while its open may still be pending and asks for it again at once. The two
// requests must end with one open bundle and one record, for packed and cached files alike.
TEST_F(AssetManagerTest, ARequestWhileTheOpenIsPendingJoinsItAndTheNameStaysSound) {
  for (bool cached : {false, true}) {
    // With 0 the unload comes before any frame could advance the open; with 1 it comes after a
    // single step.
    for (int framesBeforeUnload : {0, 1}) {
      SCOPED_TRACE(std::string(cached ? "cached" : "packed") + " copy, unloaded after " +
                   std::to_string(framesBeforeUnload) + " frames");
      const std::optional<std::filesystem::path> copy = CopyIntoTheCache("shared/common", cached);
      auto first = AssetManager::LoadObject("shared/common", "common", engine::TextAsset::StaticType());
      for (int i = 0; i < framesBeforeUnload; ++i) Frame();
      EXPECT_TRUE(AssetManager::UnloadAsseBundleImmediate("shared/common"));
      auto second = AssetManager::LoadObject("shared/common", "common", engine::TextAsset::StaticType());
      ASSERT_TRUE(Finish(second));
      // The first wait lost its record to the unload, yet it still has to end, or its caller would
      // wait forever.
      ASSERT_TRUE(Finish(first));
      EXPECT_EQ(Text(second->GetObject()), "common");
      ASSERT_NE(Item("shared/common"), nullptr);
      EXPECT_EQ(Item("shared/common")->Error(), std::nullopt);
      // The record and the engine must hold the same bundle. A difference would mean that a bundle
      // is open which no record can close.
      EXPECT_EQ(Item("shared/common")->Bundle(), engine::AssetBundle::FindLoaded("shared/common"));
      if (copy) {
        EXPECT_TRUE(std::filesystem::exists(*copy)) << "the sound cached file is kept";
      }

      EXPECT_TRUE(AssetManager::UnloadAsseBundleImmediate("shared/common"));
      Frame();
      EXPECT_EQ(engine::AssetBundle::FindLoaded("shared/common"), nullptr)
          << "no bundle open without its record";
      // Loading once more proves the name is free again; the unload after it gives the next round
      // a clean start.
      auto later = AssetManager::LoadObject("shared/common", "common", engine::TextAsset::StaticType());
      ASSERT_TRUE(Finish(later));
      EXPECT_EQ(Text(later->GetObject()), "common");
      EXPECT_TRUE(AssetManager::UnloadAsseBundleImmediate("shared/common"));
    }
  }
  // Checked once for the four rounds: no request may have opened the file a second time while it
  // was still open.
  EXPECT_FALSE(console_->Contains("already loaded"));
}

// Two requests fail on the same missing dependency with no frame between them, so the second meets
// the open that the first left pending.
TEST_F(AssetManagerTest, ARetryInTheFrameOfADependencyFailureLeavesTheBundleSound) {
  const std::shared_ptr<const BundleFileInfo> info = AssetManager::BundleManager().FileInfo();
  for (bool cached : {false, true}) {
    SCOPED_TRACE(cached ? "cached copy" : "packed copy");
    const std::optional<std::filesystem::path> copy = CopyIntoTheCache("ui/login", cached);
    // Size and md5 are read before the call replaces the information they come from. The full
    // information is put back in each round, so the second round can read them too.
    AssetManager::BundleManager().SetFileInfo(
        std::make_shared<BundleFileInfo>(std::vector<BundleFileInfo::Data>{
            {"ui/login", AssetManager::GetBundleSize("ui/login"), AssetManager::GetBundleMd5("ui/login")}}));
    EXPECT_TRUE(AssetManager::LoadObject("ui/login", "title", engine::TextAsset::StaticType())->Error());
    EXPECT_TRUE(AssetManager::LoadObject("ui/login", "title", engine::TextAsset::StaticType())->Error());
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(engine::AssetBundle::FindLoaded("ui/login"), nullptr)
        << "both opens closed, no record has them";
    if (copy) {
      EXPECT_TRUE(std::filesystem::exists(*copy)) << "the sound cached file is kept";
    }

    AssetManager::BundleManager().SetFileInfo(info);
    auto later = AssetManager::LoadObject("ui/login", "title", engine::TextAsset::StaticType());
    ASSERT_TRUE(Finish(later));
    EXPECT_EQ(Text(later->GetObject()), "Welcome");
    // Neither bundle may stay loaded, or the next round would reuse it instead of opening the
    // cached copy.
    EXPECT_TRUE(AssetManager::UnloadAsseBundleImmediate("ui/login"));
    EXPECT_TRUE(AssetManager::UnloadAsseBundleImmediate("shared/common"));
  }
}

// Dispose is called while two object loads and a level load are pending. The waits must end with
// an error text, and the callback must not run even in later frames.
TEST_F(AssetManagerTest, DisposeEndsPendingWaitsWithoutTheirCallbacks) {
  // A value other than the usual 4 shows that Dispose clears the content but keeps this setting.
  AssetManager::SetDownloadWorkerCount(3);
  bool called = false;
  AssetManager::LoadObject("ui/login", "title", engine::TextAsset::StaticType(),
                           [&](const std::shared_ptr<engine::Object>&, const std::optional<std::string>&) { called = true; });
  auto object = AssetManager::LoadObject("ui/login", "title", engine::TextAsset::StaticType());
  auto level = AssetManager::LoadLevel("scenes/a", "LevelA", LoadSceneMode::Single, false);
  auto dispose = AssetManager::Dispose();
  // The object wait ends inside Dispose itself, whereas the level wait may take some frames and is
  // therefore stepped to its end.
  EXPECT_FALSE(object->keepWaiting());
  EXPECT_EQ(object->Error(), "AssetManager Disposed");
  ASSERT_TRUE(Finish(level));
  EXPECT_EQ(level->Error(), "AssetManager Disposed");
  ASSERT_TRUE(Finish(dispose));
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_FALSE(called);
  EXPECT_EQ(AssetManager::ABCount(), 0);
  EXPECT_FALSE(AssetManager::HasManifest());
  EXPECT_EQ(AssetManager::GetBundleMd5("ui/login"), "");
  EXPECT_EQ(engine::AssetBundle::FindLoaded("ui/login"), nullptr);
  EXPECT_EQ(AssetManager::DownloadWorkerCount(), 3);
  // TearDown does not touch the worker count, so it is put back here for the test that expects 4.
  AssetManager::SetDownloadWorkerCount(4);
}

}  // namespace
}  // namespace Halcyra
