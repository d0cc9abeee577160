// test-labels: threads
// The game-object pool over template assets loaded through the resource manager from bundles built
// by halcyra-bundle: registration callbacks, strategies from templates, failed loads, asynchronous
// takes, late loads of destroyed pools and the end of the component.
#include "assets/game_object_pool.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/asset_manager.h"
#include "assets/cache_test_support.h"
#include "assets/resident_object_manager.h"
#include "assets/wait_load_asset.h"
#include "client/resource_manager.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "foundation/scheduler.h"
#include "support/built_assets.h"
#include "support/built_content.h"

namespace {

using Halcyra::AssetID;
using Halcyra::AssetManager;
using Vesk::GameObjectPool;
using Vesk::ResidentObjectManager;
using Vesk::ResourceManager;
using Strategy = GameObjectPool::PoolStrategy;

// Bundle "fx": a plain template, a template carrying its strategy, and a text.
class Content : public testing_support::BuiltContentEnvironment {
  void WriteSources() override {
    // The child lets the test see that a copy brings the template's hierarchy along, not just its
    // root.
    Source("bundles/Fx/Hit.prefab",
           R"({"format": "halcyra-template", "version": 1,
               "object": {"name": "Hit", "children": [{"name": "Spark"}]}})");
    // These three values differ from the fixture's default of 0, -1 and 0, so a test can tell
    // which of the two strategies a pool took.
    Source("bundles/Fx/Kept.prefab",
           R"({"format": "halcyra-template", "version": 1, "object": {"name": "Kept", "components": [
               {"type": "Vesk.PoolStrategyComponent",
                "fields": {"Data": {"cacheReleaseTime": 10, "cacheMinCount": 2, "poolReleaseTime": -1}}}]}})");
    Source("bundles/Fx/Note.txt", "not a template");
    Source("scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
  }
};

const auto* const kContent = ::testing::AddGlobalTestEnvironment(new Content);

// The ids are in lower case although the sources are named "Fx/Hit.prefab" and "Fx/Kept.prefab".
const AssetID kHit("fx", "hit");
const AssetID kKept("fx", "kept");

class GameObjectPoolLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Instance().Reset();
    engine::Console::Instance().AddSink(console);
    Halcyra::Scheduler::CreateSchedulerObject();
    ASSERT_TRUE(testing_support::FinishAssetWait(AssetManager::Dispose(), 0.1));
    ASSERT_TRUE(testing_support::LoadLocalManifestAndFileInfo(0.1));
    resources = engine::GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
    engine::GameObject* holder = engine::GameObject::Create("Pools");
    // The object stays inactive until the default strategy is set, so the component becomes active
    // with its settings in place.
    holder->SetActive(false);
    pool = holder->AddComponent<GameObjectPool>();
    // The values are the idle release time, the idle limit and the pool release time: no trimming
    // timer, no limit, and a pool that goes as soon as its count reaches 0.
    pool->defaultPoolStrategy = Strategy(0, -1, 0);
    holder->SetActive(true);
    resident = engine::GameObject::Create("Resident")->AddComponent<ResidentObjectManager>();
  }
  void TearDown() override {
    // A test may already have destroyed the component, so the singleton is asked before the stored
    // pointer is used. The components go before the assets are released, and the sink is removed
    // last so it still hears the teardown.
    if (GameObjectPool::Singleton()) engine::Object::DestroyImmediate(pool->gameObject());
    if (ResourceManager::Singleton()) engine::Object::DestroyImmediate(resources->gameObject());
    testing_support::ReleaseAllAssets(0.1);
    engine::Engine::Instance().Reset();
    engine::Console::Instance().RemoveSink(console);
  }

  static bool FramesUntil(const std::function<bool()>& condition) {
    return testing_support::FramesUntil(condition, 0.1);
  }
  // Waits until a load of the asset queued now has been delivered, so every earlier one was too.
  bool LoadsDone(const AssetID& id) {
    bool delivered = false;
    resources->LoadObject(
        id, [&](const std::shared_ptr<engine::Object>&) { delivered = true; }, true);
    return FramesUntil([&] { return delivered; });
  }

  struct Registration {
    int calls = 0;
    std::optional<std::string> error;
  };
  // The callback keeps a reference to the record, so the record must outlive any load that may
  // still report to it.
  static GameObjectPool::CreateCallback Record(Registration& record) {
    return [&record](const std::optional<std::string>& error) {
      ++record.calls;
      record.error = error;
    };
  }

  std::shared_ptr<engine::CaptureSink> console = std::make_shared<engine::CaptureSink>();
  ResourceManager* resources = nullptr;
  GameObjectPool* pool = nullptr;
  ResidentObjectManager* resident = nullptr;
};

TEST_F(GameObjectPoolLoadTest, ARegistrationIsCalledBackOnceLoadedAndAtOnceOnAReadyPool) {
  Registration first, second;
  pool->RegisterPool(kHit, true, Record(first));
  EXPECT_EQ(pool->Get(kHit, nullptr), nullptr) << "nothing before the template has loaded";
  ASSERT_TRUE(FramesUntil([&] { return first.calls == 1; }));
  // An empty error means success. The call count has to be checked as well, because a record that
  // was never called looks the same.
  EXPECT_EQ(first.error, std::nullopt);
  auto hits = pool->getPool(kHit);
  ASSERT_TRUE(hits->Strategy());
  // The Hit template carries no strategy, so its pool takes the fixture's default, whose limit is
  // -1.
  EXPECT_EQ(hits->Strategy()->CacheMinCount(), -1) << "the default strategy";

  pool->RegisterPool(kHit, false, Record(second));
  // No frame runs between the registration and this check, so the callback must have come from
  // inside RegisterPool. Callers have to be ready for that whenever the template is already
  // loaded.
  EXPECT_EQ(second.calls, 1) << "called inside the call";
  EXPECT_EQ(hits->RefCount(), 2);
  engine::GameObject* hit = pool->Get(kHit, nullptr);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name(), "Hit");
  EXPECT_EQ(hit->transform()->childCount(), 1);
  EXPECT_EQ(hit->transform()->parent(), resident->transform());
  EXPECT_TRUE(hit->activeInHierarchy());

  pool->RegisterPool(kKept, true, nullptr);
  ASSERT_TRUE(LoadsDone(kKept));
  auto kept = pool->getPool(kKept)->Strategy();
  ASSERT_TRUE(kept);
  EXPECT_EQ((std::vector<int32_t>{kept->CacheReleaseTime(), kept->CacheMinCount(), kept->PoolReleaseTime()}),
            (std::vector<int32_t>{10, 2, -1}))
      << "the template's own strategy";
  // Later registrations must not call an earlier callback again.
  EXPECT_EQ(first.calls, 1);
}

TEST_F(GameObjectPoolLoadTest, AFailedTemplateReportsItsErrorGivesNoneAndLoadsAgainOnceUnreferenced) {
  struct Case {
    AssetID id;
    std::string error;
  };
  for (const Case& c : {Case{AssetID("fx", "missing"), "PoolObj Loaded failed!AssetID=fx: missing"},
                        Case{AssetID("fx", "note"), "PoolObj Loaded is not GameObject!AssetID=fx: note"}}) {
    SCOPED_TRACE(c.error);
    Registration loaded, late;
    pool->RegisterPool(c.id, true, Record(loaded));
    ASSERT_TRUE(FramesUntil([&] { return loaded.calls == 1; }));
    EXPECT_EQ(loaded.error, c.error);
    // The pool keeps the error of its failed load, so a late registration gets the same text at
    // once instead of starting another load.
    pool->RegisterPool(c.id, true, Record(late));
    EXPECT_EQ(late.error, c.error);
    EXPECT_EQ(pool->Get(c.id, nullptr), nullptr);
    int takes = 0;
    pool->Get(
        c.id, [&](engine::GameObject* obj) { takes += obj == nullptr ? 1 : 100; }, true);
    EXPECT_EQ(takes, 1);

    auto failed = pool->getPool(c.id);
    // The two registrations are counted although the load failed, while the asynchronous take has
    // left no reference behind. Two unregistrations therefore bring the count to 0.
    EXPECT_EQ(failed->RefCount(), 2);
    pool->UnregisterPool(c.id);
    pool->UnregisterPool(c.id);
    EXPECT_EQ(pool->getPool(c.id), nullptr) << "no strategy: destroyed at 0";
    pool->RegisterPool(c.id, true, nullptr);
    // The test still holds the failed pool, so its address cannot be reused and the comparison
    // proves that a new pool was made.
    EXPECT_NE(pool->getPool(c.id), failed);
    EXPECT_TRUE(pool->getPool(c.id)->Loading()) << "a new load";
  }
  EXPECT_TRUE(console->messages(engine::LogType::Error).empty()) << "failures are not logged";
}

TEST_F(GameObjectPoolLoadTest, AnAsynchronousTakeHoldsAReferenceWhileLoadingThenThePoolFollowsItsStrategy) {
  engine::Ref<engine::GameObject> taken;
  int calls = 0;
  pool->Get(
      kHit,
      [&](engine::GameObject* obj) {
        ++calls;
        taken = obj;
      },
      true);
  ASSERT_NE(pool->getPool(kHit), nullptr);
  // Nothing has registered this pool: the one reference belongs to the pending take and keeps the
  // pool alive until the template arrives.
  EXPECT_EQ(pool->getPool(kHit)->RefCount(), 1);
  ASSERT_TRUE(FramesUntil([&] { return calls == 1; }));
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->transform()->parent(), resident->transform());
  EXPECT_TRUE(taken->activeInHierarchy());
  // The take's reference is dropped after the callback, so the count goes from 1 to 0 and the
  // default release time of 0 applies. The instance in use survives its pool.
  EXPECT_EQ(pool->getPool(kHit), nullptr) << "release time 0: destroyed right after the callback";
  EXPECT_EQ(pool->getPoolInLoockUp(taken.get()), nullptr);
  // With its pool gone the instance has no idle list to return to, so Release destroys it.
  pool->Release(taken.get());
  engine::Engine::Instance().Step(0.1);
  EXPECT_FALSE(taken) << "no pool knows it";
}

TEST_F(GameObjectPoolLoadTest, APoolDestroyedWhileLoadingOnlyCompletesItsWaitersWithoutAnInstance) {
  Registration registration;
  int takes = 0;
  engine::GameObject* delivered = nullptr;
  pool->RegisterPool(kHit, true, Record(registration));
  pool->Get(
      kHit,
      [&](engine::GameObject* obj) {
        ++takes;
        delivered = obj;
      },
      true);
  auto dropped = pool->getPool(kHit);
  pool->UnregisterPool(kHit);
  // The registration and the pending take hold one reference each. Two unregistrations use up
  // both, so the pool is destroyed while its load is still running.
  pool->UnregisterPool(kHit);
  EXPECT_EQ(pool->getPool(kHit), nullptr);
  // The load still arrives and must complete both waiters. Counting the takes matters, since a
  // null instance alone would also fit a callback that never ran.
  ASSERT_TRUE(FramesUntil([&] { return takes == 1 && registration.calls == 1; }));
  EXPECT_EQ(delivered, nullptr);
  // Dropping the pool is not reported as a load error, so a callback without an error does not
  // prove that the pool still exists.
  EXPECT_EQ(registration.error, std::nullopt);
  EXPECT_EQ(dropped->Template(), nullptr);
  EXPECT_FALSE(dropped->Strategy()) << "no strategy from a dropped owner";
  EXPECT_EQ(pool->LookUpCount(), 0u);
  EXPECT_EQ(pool->getPool(kHit), nullptr) << "no entry for the dropped pool";
}

TEST_F(GameObjectPoolLoadTest, ResidentTemplatesAreRegisteredOnce) {
  pool->m_AlwaysInPool = {kHit, kKept};
  pool->LoadResident();
  // The second call must not add references: a count of 2 would keep these pools alive past their
  // one matching unregistration.
  pool->LoadResident();
  EXPECT_EQ(pool->getPool(kHit)->RefCount(), 1);
  EXPECT_EQ(pool->getPool(kKept)->RefCount(), 1);
  // Kept was queued after Hit, so once it has been delivered the Hit template is there too.
  ASSERT_TRUE(LoadsDone(kKept));
  EXPECT_NE(pool->getPool(kHit)->Template(), nullptr);
}

TEST_F(GameObjectPoolLoadTest, WaitersOfADestroyedComponentAreNeverCalled) {
  Registration registration;
  int takes = 0;
  pool->RegisterPool(kHit, true, Record(registration));
  pool->Get(
      kKept, [&](engine::GameObject*) { ++takes; }, true);
  // The resource manager sits on another object and goes on delivering, so the loads finish after
  // the pools are gone. The test waits for both and for three more frames to catch a late
  // callback.
  engine::Object::DestroyImmediate(pool->gameObject());
  ASSERT_TRUE(LoadsDone(kHit));
  ASSERT_TRUE(LoadsDone(kKept));
  for (int i = 0; i < 3; ++i) engine::Engine::Instance().Step(0.1);
  EXPECT_EQ(registration.calls, 0);
  EXPECT_EQ(takes, 0);
  EXPECT_TRUE(console->messages(engine::LogType::Error).empty());
}

}  // namespace
