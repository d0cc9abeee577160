// test-labels: threads
// The resource manager over content built by halcyra-bundle, on the manual clock: the path rule, the
// two throttled lanes, the time-out with late delivery, resident bundles and level loads.
#include "client/resource_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/asset_bundle_item.h"
#include "assets/asset_bundle_manager.h"
#include "assets/asset_manager.h"
#include "assets/unreference_assets_field.h"
#include "assets/wait_load_asset.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/material.h"
#include "engine/assets/text_asset.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "foundation/foundation_fixture.h"
#include "support/built_assets.h"
#include "support/built_content.h"

namespace {

using Halcyra::AssetID;
using Halcyra::AssetManager;
using Vesk::ResourceManager;

// Twelve one-text bundles "lane/N.txt" holding "N.txt", twin bundles for the timing cases, and a level.
class Content : public testing_support::BuiltContentEnvironment {
  void WriteSources() override {
    for (int i = 0; i < 12; ++i) {
      const std::string name = std::to_string(i);
      Source("bundles/Lane/" + name + ".txt/" + name + ".txt", name);
    }
    // The twins have the same structure, so the frame count measured on Base can be expected of
    // Late and Exact, whose own bundles have not been opened yet at that point.
    for (const char* twin : {"Base", "Late", "Exact", "Never"})
      Source(std::string("bundles/Timing/") + twin + ".txt/" + twin + ".txt", twin);
    Source("bundles/Levels/Main/Main.scene",
           R"({"format": "halcyra-scene", "version": 1, "objects": [{"id": 1, "name": "MainRoot"}]})");
    Source("scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
  }
};

// Registered during static initialization, before the tests run; GoogleTest takes ownership of the
// environment and deletes it.
const auto* const kContent = ::testing::AddGlobalTestEnvironment(new Content);

// Frames are whole eighths of a second, so the real-time clock adds up exactly.
constexpr double kFrame = 0.125;

// Gives each test a fresh manager component over the built content and moves time only through
// Frame, so the in-flight counts can be read between steps.
class ResourceManagerTest : public foundation_testing::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    // Assets left from earlier work are disposed of first, then the local manifest is loaded, and
    // only then is the manager created, so its loads find the bundle list ready.
    ASSERT_TRUE(Finish(AssetManager::Dispose()));
    ASSERT_TRUE(testing_support::LoadLocalManifestAndFileInfo(kFrame));
    manager = engine::GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
    ASSERT_EQ(ResourceManager::Singleton(), manager);
  }
  // Some tests destroy the manager themselves, which leaves the raw pointer dangling. The check
  // therefore asks Singleton() and touches the pointer only while a manager exists.
  void TearDown() override {
    // Deliveries recorded by the test end here, with the manager's loads.
    if (ResourceManager::Singleton()) engine::Object::DestroyImmediate(manager->gameObject());
    // Runs after the manager is gone, so none of its loads still holds an asset when everything is
    // released.
    testing_support::ReleaseAllAssets(kFrame);
    FoundationTest::TearDown();
  }

  static void Frame(double seconds = kFrame) { engine::Engine::Instance().Step(seconds); }
  template <class Wait>
  static bool Finish(const std::shared_ptr<Wait>& wait) {
    return testing_support::FinishAssetWait(wait, kFrame);
  }
  static std::string Text(const std::shared_ptr<engine::Object>& object) {
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(object);
    return text ? text->text() : "<none>";
  }

  // A load whose delivery is recorded: its text and the frame it came in.
  struct Delivery {
    int calls = 0;
    // Stays at -1 until the callback runs, so a missing delivery cannot pass for one on a real
    // frame.
    int frame = -1;
    std::string text;
  };
  // The callback keeps a reference to the record, which must outlive the load or the manager that
  // would call it.
  ResourceManager::ObjectCallback Record(Delivery& delivery) {
    return [&delivery](const std::shared_ptr<engine::Object>& object) {
      ++delivery.calls;
      delivery.frame = engine::Time::frameCount();
      delivery.text = Text(object);
    };
  }
  // Frames from the request to its delivery, for a load that never times out.
  int FramesToLoad(const std::string& path) {
    // The time-out is switched off while measuring and restored afterwards. If nothing arrives
    // within 50 frames the result is -1 minus the start frame, a negative number that the callers'
    // check for at least 2 frames rejects.
    const float timeOut = manager->loadCancelTimeOut;
    manager->loadCancelTimeOut = 0;
    Delivery delivery;
    const int start = engine::Time::frameCount();
    manager->LoadObject(path, Record(delivery), false);
    for (int i = 0; i < 50 && delivery.calls == 0; ++i) Frame();
    manager->loadCancelTimeOut = timeOut;
    return delivery.frame - start;
  }

  ResourceManager* manager = nullptr;
};

TEST(ResourceManagerPathTest, PathsMapToLowerCaseBundlesAndFileNamesAndAreRememberedAsGiven) {
  struct Case {
    std::string path, bundle, asset;
  };
  // The whole path in lower case names the bundle; the last path part, with its case kept and its
  // final extension removed, names the asset. Hit.v2.prefab thus gives Hit.v2, and the dot in
  // Old.Dir is left alone. Data/Cfg.Bytes and data/cfg.bytes share a bundle but not an asset name,
  // so an entry remembered under the lower-case path would give one of them the wrong result.
  const std::vector<Case> cases = {
      {"UI/Icons/Bag.png", "ui/icons/bag.png", "Bag"},    {"Data/Cfg.Bytes", "data/cfg.bytes", "Cfg"},
      {"data/cfg.bytes", "data/cfg.bytes", "cfg"},        {"Hero", "hero", "Hero"},
      {"Fx/Hit.v2.prefab", "fx/hit.v2.prefab", "Hit.v2"}, {"Old.Dir/Readme", "old.dir/readme", "Readme"},
  };
  for (const Case& c : cases) {
    const AssetID id = ResourceManager::pathToAssetID(c.path);
    EXPECT_EQ(id, AssetID(c.bundle, c.asset)) << c.path;
    EXPECT_EQ(ResourceManager::pathToAssetID(c.path), id) << "the remembered entry: " << c.path;
  }
}

TEST_F(ResourceManagerTest, LoadsDeliverTheObjectOnceAndAFailedLoadNoneInsideTheCall) {
  Delivery loaded;
  manager->LoadObject("Lane/3.txt", Record(loaded), false);
  EXPECT_EQ(loaded.calls, 0) << "a bundle opens on a later frame";
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(loaded.calls, 1);
  EXPECT_EQ(loaded.text, "3");

  Delivery byId;
  manager->LoadObject(AssetID("lane/4.txt", "4"), Record(byId), true);
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(byId.text, "4");

  Delivery missing;
  manager->LoadObject("No/Such.Bundle", Record(missing), false);
  // Unlike the successful load above, this needs no frame: the callback has run with a null object
  // before LoadObject returns.
  EXPECT_EQ(missing.calls, 1) << "the failed wait is finished at its first check";
  EXPECT_EQ(missing.text, "<none>");
  EXPECT_EQ(manager->normalLoadingCount(), 0);
  manager->LoadObject("No/Such.Bundle", nullptr, true);
  EXPECT_EQ(manager->freeLoadingCount(), 0) << "a load without a callback still gives its slot back";
}

TEST_F(ResourceManagerTest, LanesKeepTheirLimitsAndFreeLoadsWaitForNormalOnes) {
  struct Case {
    int32_t normalMax, freeMax, normalLoads, freeLoads;
    int32_t normalAtOnce, freeAtOnce;  // the largest in-flight counts seen
  };
  // In the first row 8 normal loads meet a limit of 6, so 6 run and 2 wait; the 4 free loads
  // follow once the normal lane is empty, 3 at a time. In the last row the limits exceed the
  // demand, so the peaks equal the number of loads.
  const std::vector<Case> cases = {
      {6, 3, 8, 4, 6, 3},
      {0, 3, 9, 0, 9, 0},  // no normal limit
      {6, 0, 0, 7, 0, 7},  // free loads bounded only by the normal lane
      {2, 2, 1, 1, 1, 1},
  };
  // Runs on across the cases and wraps at 12. No case makes more than 12 loads, so a bundle is
  // never requested twice within one case.
  int bundle = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "limits " << c.normalMax << "/" << c.freeMax);
    manager->normalLoadMaxCount = c.normalMax;
    manager->freeLoadMaxCount = c.freeMax;
    std::vector<Delivery> deliveries(static_cast<std::size_t>(c.normalLoads + c.freeLoads));
    // Normal loads are requested first and the rest go to the free lane. With 8 and 4, indexes 0
    // to 7 are normal and 8 to 11 free.
    for (int i = 0; i < c.normalLoads + c.freeLoads; ++i)
      manager->LoadObject("Lane/" + std::to_string(bundle++ % 12) + ".txt", Record(deliveries[i]),
                          i >= c.normalLoads);
    int32_t normalAtOnce = 0, freeAtOnce = 0;
    bool freeBesideNormal = false;
    // The counts are sampled before each step, so the first sample shows what started inside the
    // LoadObject calls, before a frame has passed.
    for (int frame = 0; frame < 100; ++frame) {
      normalAtOnce = std::max(normalAtOnce, manager->normalLoadingCount());
      freeAtOnce = std::max(freeAtOnce, manager->freeLoadingCount());
      freeBesideNormal |= manager->normalLoadingCount() > 0 && manager->freeLoadingCount() > 0;
      Frame();
    }
    EXPECT_EQ(normalAtOnce, c.normalAtOnce);
    EXPECT_EQ(freeAtOnce, c.freeAtOnce);
    EXPECT_FALSE(freeBesideNormal);
    for (const Delivery& d : deliveries) EXPECT_EQ(d.calls, 1);
  }
}

TEST_F(ResourceManagerTest, AFreeLoadStartsOnlyOnceTheNormalLoadInFlightIsDelivered) {
  Delivery normal, free;
  manager->LoadObject("Lane/0.txt", Record(normal), false);
  manager->LoadObject("Lane/1.txt", Record(free), true);
  // The free lane has room, so the only thing holding this load back is the normal one in flight.
  EXPECT_EQ(manager->freeLoadingCount(), 0) << "no free load runs, yet it waits";
  while (normal.calls == 0) {
    EXPECT_EQ(manager->freeLoadingCount(), 0);
    Frame();
    // Bounds the loop: a normal load that is never delivered fails the test here and does not hang
    // it.
    ASSERT_LT(engine::Time::frameCount(), 100);
  }
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(free.text, "1");
  EXPECT_GT(free.frame, normal.frame);
}

TEST_F(ResourceManagerTest, ALoadOverTheTimeOutFreesItsSlotAndIsDeliveredLateOnTheFrameItFinishes) {
  const int frames = FramesToLoad("Timing/Base.txt");
  ASSERT_GE(frames, 2) << "the cases need a load that spans frames";
  // With a single slot, the second load can start only when the first gives its slot up, which
  // makes the hand-over visible in the counts.
  manager->normalLoadMaxCount = 1;

  Delivery late, next;
  const int start = engine::Time::frameCount();
  manager->LoadObject("Timing/Late.txt", Record(late), false);
  manager->LoadObject("Lane/5.txt", Record(next), false);
  // One long step passes the time limit but counts as a single frame. The load progresses by
  // frames and is therefore still unfinished, and its total frame count below stays equal to the
  // measured one.
  Frame(61);
  EXPECT_EQ(manager->timedOutLoadCount(), 1u) << "61 s > 60 s: parked, not cancelled";
  EXPECT_EQ(late.calls, 0);
  EXPECT_EQ(manager->normalLoadingCount(), 1) << "the freed slot went to the next load";
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(late.calls, 1);
  EXPECT_EQ(late.text, "Late");
  EXPECT_EQ(late.frame - start, frames) << "delivered by the per-frame walk on the frame it finished";
  EXPECT_EQ(manager->timedOutLoadCount(), 0u);
  EXPECT_EQ(next.text, "5");
}

TEST_F(ResourceManagerTest, ALoadUnfinishedAtExactlyTheTimeOutIsNotTimedOut) {
  const int frames = FramesToLoad("Timing/Base.txt");
  ASSERT_GE(frames, 2);
  manager->normalLoadMaxCount = 1;
  Delivery exact, next;
  manager->LoadObject("Timing/Exact.txt", Record(exact), false);
  manager->LoadObject("Lane/6.txt", Record(next), false);
  // Takes the load to one frame before its end with exactly 60 s elapsed. If it needs 4 frames,
  // two steps of 0.125 s make 0.25 s and the next step is 59.75 s, three frames in all. Eighths
  // are exact in binary, so the sum carries no rounding error that could tip the comparison.
  for (int i = 2; i < frames; ++i) Frame();
  Frame(60 - kFrame * (frames - 2));
  EXPECT_EQ(exact.calls, 0);
  EXPECT_EQ(manager->timedOutLoadCount(), 0u) << "60 s is not more than 60 s";
  EXPECT_EQ(manager->normalLoadingCount(), 1);
  // This is the frame on which the load finishes. The clock is now past 60 s, yet a finished load
  // is delivered and not parked.
  Frame();
  EXPECT_EQ(exact.text, "Exact") << "delivered by its own check, not parked";
  EXPECT_EQ(manager->timedOutLoadCount(), 0u);
  EXPECT_EQ(next.calls, 0) << "the next load took the slot only now";
}

TEST_F(ResourceManagerTest, WithoutATimeOutNothingIsEverParked) {
  // Zero means no limit, so even a 1000 s step leaves the load in its slot until it finishes.
  manager->loadCancelTimeOut = 0;
  Delivery never;
  manager->LoadObject("Timing/Never.txt", Record(never), false);
  Frame(1000);
  EXPECT_EQ(manager->timedOutLoadCount(), 0u);
  EXPECT_EQ(manager->normalLoadingCount(), 1);
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(never.text, "Never");
  EXPECT_EQ(manager->normalLoadingCount(), 0);
}

TEST_F(ResourceManagerTest, LoadsInFlightAndParkedLoadsEndWithTheComponentWithoutCallbacks) {
  Delivery inFlight, parked;
  // Parked by the long step before the other load is requested, so the destruction below meets one
  // load in each state.
  manager->LoadObject("Timing/Late.txt", Record(parked), false);
  Frame(61);
  ASSERT_EQ(manager->timedOutLoadCount(), 1u);
  manager->LoadObject("Lane/7.txt", Record(inFlight), false);
  engine::Object::DestroyImmediate(manager->gameObject());
  EXPECT_EQ(ResourceManager::Singleton(), nullptr);
  // Gives both loads more than enough frames to finish, so a callback that outlived the component
  // would show up in the counts.
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(inFlight.calls, 0);
  EXPECT_EQ(parked.calls, 0);
}

TEST_F(ResourceManagerTest, InitializeLoadsTheResidentBundlesBeforeItsCallbackAndKeepsThem) {
  // The unknown name sits in the middle to show that results keep the position of their names:
  // entry 1 is null and entry 2 still belongs to lane/9.txt.
  manager->residentBundleNames = {"lane/8.txt", "no/such/bundle", "lane/9.txt"};
  bool called = false;
  manager->initialize([&] {
    called = true;
    EXPECT_EQ(manager->residentBundles().size(), 3u);
  });
  // No frame is stepped in between, so initialize has loaded the bundles and run the callback
  // before returning.
  EXPECT_TRUE(called);
  const auto& resident = manager->residentBundles();
  ASSERT_EQ(resident.size(), 3u);
  EXPECT_NE(resident[0], nullptr);
  EXPECT_EQ(resident[1], nullptr) << "a bundle that cannot be loaded leaves its entry empty";
  EXPECT_NE(resident[2], nullptr);
  // Lets 400 s pass in 40 frames, time in which a bundle nobody holds could be released; the count
  // of 1 afterwards is the manager's own reference.
  for (int i = 0; i < 40; ++i) Frame(10);
  auto item = AssetManager::BundleManager().FindItem("lane/8.txt");
  ASSERT_NE(item, nullptr) << "never released";
  EXPECT_EQ(item->RefCount(), 1);
  EXPECT_EQ(ResourceManager::streamingAssetsPath(), engine::Application::streamingAssetsPath() + "/");
  EXPECT_EQ(ResourceManager::persistentDataPath(), engine::Application::persistentDataPath() + "/");
  manager->initialize(nullptr);
}

TEST_F(ResourceManagerTest, LoadLevelLoadsTheLowerCaseLevelsBundleAndCallsBackEvenOnFailure) {
  int mainCalls = 0, missingCalls = 0;
  ResourceManager::LoadLevel("Main", [&] { ++mainCalls; });
  ResourceManager::LoadLevel("Nowhere", [&] { ++missingCalls; });
  // A failed level load without a callback must be accepted too.
  ResourceManager::LoadLevel("Nowhere", nullptr);
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_EQ(mainCalls, 1);
  EXPECT_EQ(missingCalls, 1);
  EXPECT_NE(engine::SceneManager::Instance().GetSceneByName("Main"), nullptr);
  EXPECT_NE(engine::GameObject::Find("MainRoot"), nullptr);
}

TEST_F(ResourceManagerTest, SynchronousLoadsGoThroughTheAssetManager) {
  // The first two forms take the bundle name as given, while the single-path form applies the path
  // rule and turns Timing/Base.txt into timing/base.txt. That is why the upper-case bundle name in
  // the last check finds nothing.
  EXPECT_EQ(Text(manager->LoadObjectSync("lane/10.txt", "10")), "10");
  EXPECT_EQ(Text(manager->LoadObjectSync(AssetID("lane/10.txt", "10"))), "10");
  EXPECT_EQ(Text(manager->LoadObjectSync("Timing/Base.txt")), "Base");
  EXPECT_EQ(Text(manager->LoadObjectSync("LANE/10.TXT", "10")), "<none>") << "bundle names are exact";
}

}  // namespace

namespace {

TEST_F(ResourceManagerTest, LazilyLoadedReferencesLoadThroughTheNormalLaneOnceForEveryWaitingCaller) {
  manager->initialize(nullptr);
  Vitrel::UnreferenceAssetsField<engine::TextAsset> field("Lane/11.txt");
  // Collects the answers in order; comparing the pointers later shows that the three callers
  // received the same object and not equal copies.
  std::vector<std::shared_ptr<engine::TextAsset>> answers;
  for (int i = 0; i < 3; ++i)
    field.GetAsset([&](const std::shared_ptr<engine::TextAsset>& a) { answers.push_back(a); });
  EXPECT_EQ(manager->normalLoadingCount(), 1) << "one load for three requests";
  for (int i = 0; i < 20; ++i) Frame();
  ASSERT_EQ(answers.size(), 3u);
  ASSERT_NE(answers[0], nullptr);
  EXPECT_EQ(answers[0]->text(), "11");
  EXPECT_EQ(answers[1], answers[0]);
  EXPECT_EQ(answers[2], answers[0]);

  // The bundle holds a text asset, so a field asking for a material gets null. Both waiting
  // callers are answered, and the failure is not remembered: the request after them starts another
  // load.
  Vitrel::UnreferenceAssetsField<engine::Material> wrongKind("Lane/11.txt");
  std::vector<bool> none;
  for (int i = 0; i < 2; ++i) wrongKind.GetAsset([&](const auto& m) { none.push_back(m == nullptr); });
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(none, (std::vector<bool>{true, true}));
  wrongKind.GetAsset([&](const auto& m) { none.push_back(m == nullptr); });
  EXPECT_EQ(manager->normalLoadingCount(), 1) << "a new load on the next request";
}

TEST_F(ResourceManagerTest, LazilyLoadedReferencesWithoutAResourceManagerAnswerNone) {
  manager->initialize(nullptr);
  engine::Object::DestroyImmediate(manager->gameObject());
  Vitrel::UnreferenceAssetsField<engine::TextAsset> field("Lane/11.txt");
  int answered = 0;
  // Answered with null inside the call, since no frame is stepped before the check; a caller is
  // not left waiting when the manager is gone.
  field.GetAsset([&](const std::shared_ptr<engine::TextAsset>& a) { answered += a == nullptr; });
  EXPECT_EQ(answered, 1);
  // Compares the complete error list, so a second message or a different path in the text would
  // fail as well.
  EXPECT_EQ(console->messages(engine::LogType::Error),
            (std::vector<std::string>{"UnreferenceAssetLoad: no resource manager to load Lane/11.txt"}));
}

}  // namespace
