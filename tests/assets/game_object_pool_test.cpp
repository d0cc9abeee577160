// The game-object pool over templates registered as scene objects, on the manual clock: taking and
// giving back, reference counts, idle limits and trimming, pool release delays and the sweep.
#include "assets/game_object_pool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "assets/resident_object_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "foundation/foundation_fixture.h"

namespace {

using Vesk::GameObjectPool;
using Vesk::ResidentObjectManager;
using Strategy = GameObjectPool::PoolStrategy;
using Refs = std::vector<engine::Ref<engine::GameObject>>;

class GameObjectPoolTest : public foundation_testing::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    engine::GameObject* managers = engine::GameObject::Create("Pools");
    // Held inactive so that the sweep interval is set before the component becomes active.
    managers->SetActive(false);
    pool = managers->AddComponent<GameObjectPool>();
    pool->m_TrashRecycleInterval = 5;
    managers->SetActive(true);
    resident = engine::GameObject::Create("Resident")->AddComponent<ResidentObjectManager>();
    bullet = engine::GameObject::Create("Bullet");
    // A child on the template lets the tests see that copies include the hierarchy.
    engine::GameObject::Create("Trail")->transform()->SetParent(bullet->transform());
  }

  // Whole seconds of game time, one frame per second.
  void Seconds(int count) {
    for (int i = 0; i < count; ++i) Step(1);
  }
  Refs Take(int count) {
    Refs taken;
    for (int i = 0; i < count; ++i) taken.emplace_back(pool->Get(bullet, nullptr));
    return taken;
  }
  void GiveBack(const Refs& instances) {
    for (const auto& instance : instances) pool->Release(instance.get());
  }
  // A registered bullet pool with the strategy and five instances given back.
  std::shared_ptr<GameObjectPool::Pool> FiveIdle(const Strategy& strategy, Refs& instances) {
    pool->RegisterPool(bullet);
    // Set after the registration, because a strategy given for a key without a pool is ignored. It
    // must also be in place before the instances are given back, since the limit applies at that
    // moment.
    pool->SetPoolStrategy(bullet, strategy);
    instances = Take(5);
    // Given back in the order they were taken, so index 4 is the last one in; the trimming tests
    // rely on this.
    GiveBack(instances);
    return pool->getPool(bullet);
  }
  static int Alive(const Refs& instances) {
    int alive = 0;
    for (const auto& instance : instances) alive += instance ? 1 : 0;
    return alive;
  }

  GameObjectPool* pool = nullptr;
  ResidentObjectManager* resident = nullptr;
  engine::GameObject* bullet = nullptr;
};

TEST_F(GameObjectPoolTest, InstancesAreCopiedOnceThenReusedAndGoUnderTheirParentOrTheResidentManager) {
  pool->RegisterPool(bullet);
  // Registering takes over the template itself: it is switched off and moved under the pool's
  // parent.
  EXPECT_FALSE(bullet->activeSelf());
  EXPECT_EQ(bullet->transform()->parent(), pool->poolParent());

  engine::GameObject* first = pool->Get(bullet, nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, bullet);
  EXPECT_EQ(first->name(), "Bullet");
  EXPECT_EQ(first->transform()->childCount(), 1);
  EXPECT_TRUE(first->activeInHierarchy());
  EXPECT_EQ(first->transform()->parent(), resident->transform());

  pool->Release(first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(first->transform()->parent(), pool->poolParent());
  EXPECT_EQ(pool->getPool(bullet)->IdleCount(), 1u);

  engine::GameObject* holder = engine::GameObject::Create("Holder");
  holder->transform()->set_position({5, 0, 0});
  EXPECT_EQ(pool->Get(bullet, holder->transform()), first) << "the idle one comes back";
  EXPECT_EQ(first->transform()->parent(), holder->transform());
  // "first" is still in use under the holder, so the pool it names has no idle instance left to
  // give.
  engine::GameObject* second = pool->Get(first, nullptr);
  EXPECT_NE(second, first) << "an instance names its pool; none idle, so a new copy";
  EXPECT_EQ(pool->getPool(second), pool->getPool(bullet));
  EXPECT_EQ(pool->getPool(bullet)->RefCount(), 1) << "taking never counts";
  // The lookup holds the two copies; the template is not counted in it.
  EXPECT_EQ(pool->LookUpCount(), 2u);
}

TEST_F(GameObjectPoolTest, KeysWithoutAPoolGiveNoneAndUnknownObjectsGivenBackAreDestroyed) {
  EXPECT_EQ(pool->Get(bullet, nullptr), nullptr);
  EXPECT_EQ(pool->Get(Halcyra::AssetID("fx", "never"), nullptr), nullptr);
  EXPECT_EQ(pool->getPool(Halcyra::AssetID("fx", "never")), nullptr) << "a take never makes a pool";
  // An asynchronous take without a callback could not deliver its result. It is refused before a
  // pool is made, so no load or reference stays behind.
  EXPECT_THROW(pool->Get(Halcyra::AssetID("fx", "never"), nullptr, true), std::invalid_argument);
  EXPECT_EQ(pool->getPool(Halcyra::AssetID("fx", "never")), nullptr) << "a take without callback is refused";
  // Without a pool, unregistering and setting a strategy do nothing, and so does releasing null.
  // The empty error list at the end covers all three.
  pool->UnregisterPool(bullet);
  pool->SetPoolStrategy(bullet, Strategy(1, 1, 1));
  pool->Release(nullptr);

  engine::Ref<engine::GameObject> stranger = engine::GameObject::Create("Stranger");
  pool->Release(stranger.get());
  Step();
  EXPECT_FALSE(stranger);
  EXPECT_TRUE(console->messages(engine::LogType::Error).empty());
}

TEST_F(GameObjectPoolTest, IdleInstancesAreLimitedOrTrimmedAsTheStrategySays) {
  struct Case {
    Strategy strategy;
    std::vector<size_t> idleEveryTenSeconds;  // at 0, 10, 20, 30 and 40 s
  };
  // With a release time of 10 and a limit of 2, one idle instance goes every 10 s: 5, 4, 3, 2, and
  // then it stays at 2. A time of 0 enforces the limit on release, so it starts at 3. A limit of
  // -1 turns trimming off.
  const std::vector<Case> cases = {
      {Strategy(10, 2, 30), {5, 4, 3, 2, 2}},
      {Strategy(0, 3, 30), {3, 3, 3, 3, 3}},
      {Strategy(10, -1, 30), {5, 5, 5, 5, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.strategy.CacheReleaseTime()) + "," +
                 std::to_string(c.strategy.CacheMinCount()));
    Refs instances;
    auto bullets = FiveIdle(c.strategy, instances);
    for (size_t i = 0; i < c.idleEveryTenSeconds.size(); ++i) {
      Seconds(i == 0 ? 0 : 10);
      // A frame of zero length lets pending destroys take effect before the instances are counted,
      // without moving the timers.
      Step(0);
      EXPECT_EQ(bullets->IdleCount(), c.idleEveryTenSeconds[i]) << "at " << i * 10 << " s";
      EXPECT_EQ(Alive(instances), static_cast<int>(c.idleEveryTenSeconds[i])) << "the others are destroyed";
    }
    pool->UnregisterPool(bullet);
    Seconds(30);
    EXPECT_EQ(pool->getPool(bullet), nullptr);
    Step();
    EXPECT_EQ(Alive(instances), 0) << "the pool went with its idle instances";
    bullet->transform()->SetParent(nullptr);
  }
}

TEST_F(GameObjectPoolTest, TrimmingDestroysTheInstanceGivenBackLastFirst) {
  Refs instances;
  // The pool stays registered, so its own release plays no part here. In 30 s there are three
  // trims, which take indexes 4, 3 and 2 and leave 0 and 1.
  FiveIdle(Strategy(10, 2, -1), instances);
  Seconds(30);
  EXPECT_EQ(Alive(instances), 2);
  EXPECT_TRUE(instances[0] && instances[1]);
}

TEST_F(GameObjectPoolTest, AnUnreferencedPoolIsDestroyedAfterItsDelayAtOnceOrNever) {
  struct Case {
    int32_t poolReleaseTime;
    int listedUntil;  // seconds after the last unregistration; -1: for ever
  };
  // The case with -1 has to stay last: its pool is not destroyed, so a case after it would
  // register into the same pool instead of a new one.
  for (const Case& c : {Case{30, 30}, Case{0, 0}, Case{-1, -1}}) {
    SCOPED_TRACE(c.poolReleaseTime);
    Refs instances;
    auto bullets = FiveIdle(Strategy(0, -1, c.poolReleaseTime), instances);
    pool->UnregisterPool(bullet);
    const int checkAt = c.listedUntil < 0 ? 100 : c.listedUntil;
    // For 30 the pool must still be listed after 29 s and be gone one second later. For 0 no frame
    // runs, which shows that the pool is removed inside UnregisterPool.
    if (checkAt > 0) {
      Seconds(checkAt - 1);
      EXPECT_EQ(pool->getPool(bullet), bullets);
      Seconds(1);
    }
    EXPECT_EQ(pool->getPool(bullet) != nullptr, c.listedUntil < 0);
    Step();
    EXPECT_EQ(Alive(instances), c.listedUntil < 0 ? 5 : 0);
    if (c.listedUntil < 0) {
      EXPECT_EQ(bullets->IdleCount(), 5u);
      pool->UnregisterPool(bullet);
      EXPECT_EQ(bullets->RefCount(), -1) << "the count is not clamped";
      pool->RegisterPool(bullet);
      pool->RegisterPool(bullet);
      // Two registrations on a count of -1 give 1, so an extra unregistration cancels out a later
      // registration.
      EXPECT_EQ(bullets->RefCount(), 1);
    }
  }
}

TEST_F(GameObjectPoolTest, ARegistrationDuringTheReleaseDelayKeepsThePoolAndItsIdleInstances) {
  Refs instances;
  auto bullets = FiveIdle(Strategy(0, -1, 30), instances);
  pool->UnregisterPool(bullet);
  Seconds(20);
  pool->RegisterPool(bullet);
  // Now 60 s have passed since the count reached 0, twice the delay of 30 s. The new registration
  // must have called off the pending release, not just postponed it.
  Seconds(40);
  EXPECT_EQ(pool->getPool(bullet), bullets);
  EXPECT_EQ(Alive(instances), 5);
}

TEST_F(GameObjectPoolTest,
       TheLastUnregistrationOfATemplateMovesItOutAndDropsThePoolItsIdleAndInUseInstances) {
  pool->RegisterPool(bullet);
  pool->RegisterPool(bullet);
  Refs instances = Take(2);
  // One instance is idle and one in use when the pool goes, because the two are treated
  // differently.
  pool->Release(instances[0].get());
  pool->UnregisterPool(bullet);
  ASSERT_NE(pool->getPool(bullet), nullptr);
  EXPECT_EQ(bullet->transform()->parent(), pool->poolParent());

  // An instance also names its pool, so this takes the count from 1 to 0. The object passed in is
  // the one moved out to the scene root, and here that is the instance.
  pool->UnregisterPool(instances[1].get());
  EXPECT_EQ(bullet->transform()->parent(), pool->poolParent()) << "only the given object moves out";
  EXPECT_EQ(instances[1]->transform()->parent(), nullptr);
  EXPECT_EQ(pool->getPool(bullet), nullptr) << "no strategy: destroyed at 0";
  Step();
  EXPECT_FALSE(instances[0]);
  EXPECT_TRUE(bullet) << "a registered template is never destroyed";

  // The instance in use was left alone when the pool went, and it is destroyed once its user gives
  // it back.
  pool->Release(instances[1].get());
  Step();
  EXPECT_FALSE(instances[1]) << "no pool knows it any more";
}

TEST_F(GameObjectPoolTest, ASecondReleaseOfAnIdleInstanceIsIgnoredAndDeadIdleInstancesAreSkipped) {
  pool->RegisterPool(bullet);
  Refs instances = Take(2);
  pool->Release(instances[0].get());
  pool->Release(instances[0].get());
  EXPECT_EQ(pool->getPool(bullet)->IdleCount(), 1u);
  EXPECT_EQ(console->messages(engine::LogType::Warning).size(), 1u);
  EXPECT_EQ(pool->Get(bullet, nullptr), instances[0].get());
  // Had the second release put the instance on the idle list again, both takes would return the
  // same object.
  EXPECT_NE(pool->Get(bullet, nullptr), instances[0].get()) << "never handed to two users";

  pool->Release(instances[1].get());
  // The idle list still holds this instance, as destroying it directly does not tell the pool.
  engine::Object::DestroyImmediate(instances[1].get());
  engine::GameObject* fresh = pool->Get(bullet, nullptr);
  ASSERT_NE(fresh, nullptr) << "the dead idle one is skipped, a new copy made";
  EXPECT_TRUE(fresh->activeInHierarchy());
}

TEST_F(GameObjectPoolTest, TheSweepDropsDestroyedInstancesFromTheLookup) {
  pool->RegisterPool(bullet);
  Refs instances = Take(3);
  engine::Object::DestroyImmediate(instances[0].get());
  EXPECT_EQ(pool->LookUpCount(), 3u);
  // The fixture sets the sweep interval to 5, so the entry of the destroyed instance stays in the
  // lookup until that time has passed.
  Seconds(5);
  EXPECT_EQ(pool->LookUpCount(), 2u);
}

TEST_F(GameObjectPoolTest, APoolWithoutTimerDestroysTheInstanceOverItsLimitAtOnce) {
  Refs instances;
  // Instances 0 to 2 fill the limit of 3. The last two find it full and are destroyed on release,
  // so the ones given back first survive.
  auto bullets = FiveIdle(Strategy(0, 3, 30), instances);
  EXPECT_EQ(bullets->IdleCount(), 3u);
  EXPECT_EQ(pool->LookUpCount(), 3u) << "those destroyed at once leave the lookup";
  Step();
  EXPECT_EQ(Alive(instances), 3);
  EXPECT_TRUE(instances[0] && instances[1] && instances[2]);
}

TEST_F(GameObjectPoolTest, DestroyingTheComponentTakesItsPoolsAndIdleInstancesAlong) {
  Refs instances;
  // This strategy gives the pool a trimming timer that is due when the component goes: five
  // instances are idle and the limit is 2.
  auto bullets = FiveIdle(Strategy(10, 2, 30), instances);
  engine::Ref<engine::GameObject> keeper = pool->gameObject();
  engine::Object::DestroyImmediate(keeper.get());
  EXPECT_EQ(GameObjectPool::Singleton(), nullptr);
  // The test's own pointer keeps the pool object readable after the component is gone. It must
  // have been emptied: no references, no idle instances and no strategy.
  EXPECT_EQ(bullets->RefCount(), 0);
  EXPECT_EQ(bullets->IdleCount(), 0u);
  EXPECT_FALSE(bullets->Strategy());
  EXPECT_EQ(Alive(instances), 0);
  // 40 s is past both the trimming time of 10 s and the release time of 30 s, so a timer left
  // running would have fired on the emptied pool.
  Seconds(40);
  EXPECT_TRUE(console->messages(engine::LogType::Error).empty()) << "no timer outlives the pools";
}

}  // namespace
