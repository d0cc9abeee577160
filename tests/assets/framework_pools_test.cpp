// test-labels: threads
// The framework's pools over content built by halcyra-bundle, on the manual clock: shared template,
// scriptable and sprite entries with their counts and waits, the template sweep, and the instance pool
// with reuse, its bound, the idle sweep and its refusals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/asset_manager.h"
#include "assets/framework_game_object_pool.h"
#include "assets/framework_pool_strategy.h"
#include "assets/prefab_pool.h"
#include "assets/scriptable_pool.h"
#include "assets/sprite_pool.h"
#include "assets/wait_load_asset.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/scriptable_object.h"
#include "engine/assets/sprite.h"
#include "engine/assets/texture2d.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/foundation_fixture.h"
#include "foundation/log_item.h"
#include "support/built_assets.h"
#include "support/built_content.h"

namespace pools_testing {

class SoundTable : public engine::ScriptableObject {
  ENGINE_OBJECT(SoundTable, engine::ScriptableObject)
 public:
  int32_t volume = 0;
};

}  // namespace pools_testing

// Binds the type name and field name that sounds.asset uses in its JSON, which is how volume 7
// gets from the bundle into a SoundTable.
ENGINE_DEFINE_TYPE(pools_testing::SoundTable, "Halcyra.SoundTable",
                   [](engine::TypeBuilder<pools_testing::SoundTable>& type) {
                     type.Field("volume", &pools_testing::SoundTable::volume);
                   })

namespace {

using Halcyra::AssetID;
using Halcyra::GameObjectPool;
using Halcyra::PrefabPool;
using Halcyra::ScriptablePool;
using Halcyra::SpritePool;

// The components text goes into the array as it stands: an empty string gives an empty list, and
// several components would need their own commas. The name is not escaped.
std::string Template(const std::string& name, const std::string& components) {
  return R"({"format": "halcyra-template", "version": 1, "object": {"name": ")" + name +
         R"(", "components": [)" + components + "]}}";
}

class Content : public testing_support::BuiltContentEnvironment {
  void WriteSources() override {
    // With instancePoolCount 5, the sixth idle copy of a template goes over the bound. Fields that
    // are not given here keep the component's defaults, including its release times.
    const std::string strategy = R"({"type": "Halcyra.PoolStrategy", "fields": {"instancePoolCount": 5}})";
    for (const char* name : {"Shared", "Forgotten", "Negative", "Bounded", "Swept", "Reused", "Twice"})
      Source(std::string("bundles/prefabs/") + name + ".prefab", Template(name, strategy));
    // Without a strategy component the template entry has no release time to go by, so the sweep
    // leaves it alone.
    Source("bundles/prefabs/Plain.prefab", Template("Plain", ""));
    // Packed beside the templates so that a load finds an asset of the wrong kind. It drives the
    // failures after a successful bundle load, for templates, scriptables and instance spawns.
    Source("bundles/prefabs/notes.txt", "not a template");
    Source("bundles/data/sounds.asset", R"({"type": "Halcyra.SoundTable", "fields": {"volume": 7}})");
    // The width of 2 is read back through the sprite later on. The texture also serves by itself
    // as the asset that is no sprite.
    engine::Texture2D texture(2, 1);
    Source("bundles/art/tiny.png", texture.EncodeToPNG());
    Source("bundles/art/icon.sprite", R"({"texture": {"$bundle": "art", "$asset": "tiny.png"}})");
    Source("scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
  }
};

// The initializer registers the environment before main runs, so the bundles are set up before the
// first test. GoogleTest takes ownership of the object, so nothing here may delete it.
const auto* const kContent = ::testing::AddGlobalTestEnvironment(new Content);

class FrameworkPoolsTest : public foundation_testing::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    // Disposal must have finished before the manifest is loaded, or assets left from an earlier
    // test could mix with this one's.
    ASSERT_TRUE(Finish(Halcyra::AssetManager::Dispose()));
    ASSERT_TRUE(testing_support::LoadLocalManifestAndFileInfo(0.125));
    // Taken last, so log lines from disposal and from loading the manifest do not count as the
    // test's own.
    logsBeforeTest = log->items().size();
  }
  void TearDown() override {
    // The result is not asserted, so the base class is torn down even when disposal does not
    // finish in time.
    Finish(Halcyra::AssetManager::Dispose());
    FoundationTest::TearDown();
  }

  template <class Wait>
  static bool Finish(const std::shared_ptr<Wait>& wait) {
    return testing_support::FinishAssetWait(wait, 0.125);
  }
  // Steps frames until the wait finishes; false when it still runs after the bound.
  template <class Wait>
  static bool Await(const std::shared_ptr<Wait>& wait, int frames = 40) {
    // Polls before stepping, so a wait that is already finished returns true without using a
    // frame. The default bound is 40 frames of 0.125 s, or 5 s of game time, and the last frame is
    // not followed by another poll.
    for (int i = 0; i < frames; ++i) {
      if (!wait->PollForFrame(engine::Time::frameCount())) return true;
      Frame(0.125);
    }
    return false;
  }
  static void Frame(double seconds) { engine::Engine::Instance().Step(seconds); }
  static AssetID Prefab(const std::string& name) { return AssetID("prefabs", name); }
  // The last framework log line the test made, as "Module: message"; empty when it made none.
  std::string LastLog() const {
    std::vector<Halcyra::LogItem> items = log->items();
    // The item count is compared with the baseline first, because the newest item may come from
    // the setup.
    if (items.size() <= logsBeforeTest) return "";
    return items.back().ModuleName + ": " + items.back().Message;
  }

  size_t logsBeforeTest = 0;
};

TEST_F(FrameworkPoolsTest, TemplateEntriesAreSharedCountedAndForgottenByTheSweepAfterTheirReleaseTime) {
  PrefabPool& pool = PrefabPool::Instance();
  auto first = pool.Load(Prefab("Forgotten"));
  // Requested before a frame has run, so the second request joins a load that is still under way.
  // Both must get the same object, and the entry counts two users.
  auto second = pool.Load(Prefab("Forgotten"));
  ASSERT_TRUE(Await(first));
  ASSERT_TRUE(Await(second));
  ASSERT_NE(first->LoadedObject(), nullptr);
  EXPECT_EQ(first->LoadedObject(), second->LoadedObject()) << "one load for both";
  auto entry = pool.Find(Prefab("Forgotten"));
  EXPECT_EQ(entry->refCount, 2);
  // -1 marks an entry that is in use and has no free time yet.
  EXPECT_EQ(entry->lastFreeTime, -1);
  ASSERT_NE(entry->poolStrategy.get(), nullptr);

  pool.Free(Prefab("Forgotten"));
  // Balances the second Load: the count goes from 2 to 1 to 0, and reaching 0 stamps the entry
  // with the current real time. The clock moves only with frames, so the stamp can be compared
  // exactly.
  pool.Free(Prefab("Forgotten"));
  const float freedAt = engine::Time::realtimeSinceStartup();
  EXPECT_EQ(entry->lastFreeTime, freedAt);
  // Find does not add a reference, so polling with it cannot keep the entry alive. The 200 s limit
  // ends the loop if the sweep never drops the entry.
  while (pool.Find(Prefab("Forgotten"))) {
    Frame(1);
    ASSERT_LT(engine::Time::realtimeSinceStartup() - freedAt, 200);
  }
  const float forgottenAfter = engine::Time::realtimeSinceStartup() - freedAt;
  // The sweep decides the exact moment, so a window is checked: the entry outlives 120 s without
  // users and is gone by 131 s.
  EXPECT_GT(forgottenAfter, 120);
  EXPECT_LE(forgottenAfter, 131);

  auto again = pool.Load(Prefab("Forgotten"));
  EXPECT_EQ(pool.Find(Prefab("Forgotten"))->refCount, 1) << "loaded afresh";
  // Freeing an id that was never loaded must not create an entry with a negative count.
  pool.Free(AssetID("prefabs", "NeverLoaded"));
  EXPECT_EQ(pool.Find(AssetID("prefabs", "NeverLoaded")), nullptr);
}

TEST_F(FrameworkPoolsTest, EntriesWithoutStrategyOrBelowZeroAreNeverForgotten) {
  PrefabPool& pool = PrefabPool::Instance();
  ASSERT_TRUE(Await(pool.Load(Prefab("Plain"))));
  pool.Free(Prefab("Plain"));
  ASSERT_TRUE(Await(pool.Load(Prefab("Negative"))));
  pool.Free(Prefab("Negative"));
  // One load and two frees give 1 - 2 = -1. The count is not clamped at 0, and an entry below 0
  // does not qualify for the sweep.
  pool.Free(Prefab("Negative"));
  EXPECT_EQ(pool.Find(Prefab("Negative"))->refCount, -1);
  // 300 s is well past the 131 s by which an entry with a strategy and no users is forgotten.
  for (int i = 0; i < 300; ++i) Frame(1);
  EXPECT_NE(pool.Find(Prefab("Plain")), nullptr);
  EXPECT_NE(pool.Find(Prefab("Negative")), nullptr);
}

TEST_F(FrameworkPoolsTest, FailedTemplateLoadsFinishWithTheirErrorAndStayFailed) {
  PrefabPool& pool = PrefabPool::Instance();
  struct Case {
    AssetID id;
    std::string error;
  };
  // The first load fails at the bundle, the second finds its asset but cannot use it as a
  // template. Both must end the wait with an error text instead of leaving the caller pending.
  const std::vector<Case> cases = {
      {AssetID("nope", "x"), "Load asset bundle nope:x failed."},
      {Prefab("notes"), "Load prefab prefabs: notes failed: not a game object."},
  };
  for (const Case& c : cases) {
    auto wait = pool.Load(c.id);
    ASSERT_TRUE(Await(wait)) << c.error;
    EXPECT_EQ(wait->Error(), c.error);
    EXPECT_EQ(wait->LoadedObject(), nullptr);
    int calls = 0;
    // The lambda adds 1 just for a null prefab, so a count of 1 shows that the callback ran once
    // without an object. One frame is enough, since the entry remembers its failure and does not
    // load again.
    pool.Load(c.id, [&](const std::shared_ptr<engine::GameObject>& prefab) { calls += prefab == nullptr; });
    Frame(0.125);
    EXPECT_EQ(calls, 1) << "a later request finishes at once with the same error";
    EXPECT_EQ(LastLog(), "PrefabPool: " + c.error);
  }
}

TEST_F(FrameworkPoolsTest, ScriptableAndSpriteEntriesAreSharedAndTheirFailuresEndTheirWaits) {
  ScriptablePool& scriptables = ScriptablePool::Instance();
  auto sounds = scriptables.Load(AssetID("data", "sounds"));
  ASSERT_TRUE(Await(sounds));
  auto* table = dynamic_cast<pools_testing::SoundTable*>(sounds->LoadedObject().get());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->volume, 7);
  std::shared_ptr<engine::ScriptableObject> viaCallback;
  // A load with a callback takes a reference like one with a wait: 1 + 1 = 2, and one Free brings
  // it back to 1.
  scriptables.Load(AssetID("data", "sounds"), [&](const auto& asset) { viaCallback = asset; });
  Frame(0.125);
  EXPECT_EQ(viaCallback, sounds->LoadedObject());
  EXPECT_EQ(scriptables.Find(AssetID("data", "sounds"))->ReferenceCount(), 2);
  scriptables.Free(AssetID("data", "sounds"));
  EXPECT_EQ(scriptables.Find(AssetID("data", "sounds"))->ReferenceCount(), 1);

  // The text asset loads, so the type check is what fails here; the missing bundle below fails
  // earlier, with the bundle's error.
  auto wrongKind = scriptables.Load(Prefab("notes"));
  ASSERT_TRUE(Await(wrongKind)) << "a load without a scriptable asset ends its wait";
  EXPECT_EQ(wrongKind->LoadedObject(), nullptr);
  EXPECT_EQ(wrongKind->Error(), "Load scriptable prefabs: notes failed: not a scriptable object.");
  auto missing = scriptables.Load(AssetID("nope", "y"));
  ASSERT_TRUE(Await(missing));
  EXPECT_EQ(missing->Error(), "Load asset bundle nope:y failed.");

  SpritePool& sprites = SpritePool::Instance();
  auto icon = sprites.Load(AssetID("art", "icon"));
  ASSERT_TRUE(Await(icon));
  ASSERT_NE(icon->LoadedObject(), nullptr);
  EXPECT_EQ(icon->LoadedObject()->texture()->width(), 2);
  auto failed = sprites.Load(AssetID("art", "tiny"));
  ASSERT_TRUE(Await(failed)) << "a texture is no sprite: the wait ends";
  EXPECT_EQ(failed->LoadedObject(), nullptr);
  EXPECT_EQ(failed->Error(), "Load sprite art: tiny failed: not a sprite.");
  int nulls = 0;
  sprites.Load(AssetID("art", "tiny"), [&](const auto& sprite) { nulls += sprite == nullptr; });
  Frame(0.125);
  EXPECT_EQ(nulls, 1);
  // Failed requests count too: the wait and the callback each added one reference, so callers
  // still owe a Free for each.
  EXPECT_EQ(sprites.Find(AssetID("art", "tiny"))->refCount, 2);
}

class InstancePoolTest : public FrameworkPoolsTest {
 protected:
  engine::GameObject* SpawnNow(const AssetID& id) {
    auto wait = pool()->Spawn(id);
    // EXPECT is used because ASSERT macros return without a value and do not compile in a function
    // that returns a pointer. A failed spawn therefore hands the caller null, or whatever the wait
    // holds.
    EXPECT_TRUE(Await(wait));
    return wait->Instance();
  }
  static GameObjectPool* pool() { return GameObjectPool::Instance(); }
};

TEST_F(InstancePoolTest, FreedCopiesWaitIdleUnderThePoolAndComeBackLastInFirstOut) {
  engine::GameObject* a = SpawnNow(Prefab("Reused"));
  engine::GameObject* b = SpawnNow(Prefab("Reused"));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->name(), "Reused");
  EXPECT_TRUE(pool()->IsSpawned(a));
  // A position away from the origin shows that neither moving under the pool nor coming back
  // changes the world position.
  a->transform()->set_position(engine::Vector3(1, 2, 3));
  pool()->Free(a);
  pool()->Free(b);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->transform()->parent(), pool()->gameObject()->transform());
  EXPECT_EQ(a->transform()->position(), engine::Vector3(1, 2, 3)) << "world position kept";
  const auto& cache = pool()->AssetCahces().at(Prefab("Reused"));
  EXPECT_EQ(cache->CachedCount(), 2);

  // "a" was freed first and "b" last, so "b" is on top and comes back first, then "a".
  EXPECT_EQ(SpawnNow(Prefab("Reused")), b);
  EXPECT_EQ(SpawnNow(Prefab("Reused")), a);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->transform()->parent(), nullptr);
  EXPECT_EQ(a->transform()->position(), engine::Vector3(1, 2, 3));

  pool()->Free(a);
  // The pool is not told about this, so its idle list still holds the dead copy. The next spawn
  // has to pass over it and build a new one.
  engine::Object::DestroyImmediate(a);
  engine::GameObject* fresh = SpawnNow(Prefab("Reused"));
  ASSERT_NE(fresh, nullptr) << "the dead idle copy is skipped";
  EXPECT_TRUE(fresh->activeSelf());
}

TEST_F(InstancePoolTest, TheStrategyBoundsTheIdleCopiesAndTheSweepTrimsThemAfterTheirIdleTime) {
  // The Ref wrappers turn false once their object is destroyed, where raw pointers would dangle.
  std::vector<engine::Ref<engine::GameObject>> copies;
  for (int i = 0; i < 6; ++i) copies.emplace_back(SpawnNow(Prefab("Bounded")));
  for (auto& copy : copies) pool()->Free(copy.get());
  Frame(0.125);
  EXPECT_EQ(pool()->AssetCahces().at(Prefab("Bounded"))->CachedCount(), 5);
  // Copies 0 to 4 fill the bound of 5. The one freed into a full list is destroyed, and no older
  // copy is pushed out for it.
  EXPECT_FALSE(copies[5]) << "the sixth copy is destroyed";
  EXPECT_TRUE(copies[4]);

  engine::Ref<engine::GameObject> idle(SpawnNow(Prefab("Swept")));
  pool()->Free(idle.get());
  const float freedAt = engine::Time::realtimeSinceStartup();
  // The free time is stored on the copy's own strategy component, so copies of one template age
  // separately.
  EXPECT_EQ(idle->GetComponent<Halcyra::PoolStrategy>()->LastFreeTime(), freedAt);
  while (idle) {
    Frame(1);
    ASSERT_LT(engine::Time::realtimeSinceStartup() - freedAt, 100);
  }
  const float sweptAfter = engine::Time::realtimeSinceStartup() - freedAt;
  // As with templates, a window is checked: an idle copy lasts longer than 60 s and is gone by 71
  // s.
  EXPECT_GT(sweptAfter, 60);
  EXPECT_LE(sweptAfter, 71);
  EXPECT_EQ(pool()->AssetCahces().at(Prefab("Swept"))->CachedCount(), 0);
}

TEST_F(InstancePoolTest, WithoutStrategyCopiesAreKeptWithoutBoundAndNeverSwept) {
  engine::GameObject* prefab = engine::GameObject::Create("Loose");
  std::vector<engine::Ref<engine::GameObject>> copies;
  // Spawning from a scene object returns the copy at once, without a wait. Its cache is found in
  // ObjectCaches under the prefab pointer, while copies of assets are listed under their AssetID.
  for (int i = 0; i < 8; ++i) copies.emplace_back(pool()->Spawn(prefab));
  for (auto& copy : copies) pool()->Free(copy.get());
  // 200 s is far beyond the 71 s after which a copy with a strategy has been trimmed.
  for (int i = 0; i < 200; ++i) Frame(1);
  EXPECT_EQ(pool()->ObjectCaches().at(prefab)->CachedCount(), 8);
  for (auto& copy : copies) EXPECT_TRUE(copy);
}

TEST_F(InstancePoolTest, FreesOfForeignOrIdleCopiesAndSpawnsOverFailedTemplates) {
  engine::Ref<engine::GameObject> foreign(engine::GameObject::Create("Foreign"));
  pool()->Free(foreign.get());
  Frame(0.125);
  EXPECT_FALSE(foreign) << "destroyed";
  EXPECT_EQ(LastLog(), "GameObjectPool: Try to free an instance not allocated by this pool.");

  engine::Ref<engine::GameObject> copy(SpawnNow(Prefab("Twice")));
  pool()->Free(copy.get());
  // If the second free put the copy on the list again, two later spawns could hand out the same
  // object. The cached count of 1 below rules that out.
  pool()->Free(copy.get());
  Frame(0.125);
  EXPECT_TRUE(copy) << "a second free of an idle copy is ignored";
  EXPECT_EQ(LastLog(), "GameObjectPool: Try to free an instance already freed to this pool.");
  EXPECT_EQ(pool()->AssetCahces().at(Prefab("Twice"))->CachedCount(), 1);

  for (const AssetID& id : {AssetID("nope", "z"), Prefab("notes")}) {
    auto wait = pool()->Spawn(id);
    ASSERT_TRUE(Await(wait)) << id.ToString();
    // A failed template ends the spawn's wait with a null instance and an error, so callers must
    // check the instance before using it.
    EXPECT_EQ(wait->Instance(), nullptr);
    EXPECT_TRUE(wait->Error().has_value());
  }
}

TEST_F(InstancePoolTest, SpawningByComponentGivesTheComponentOfTheCopy) {
  engine::GameObject* prefab = engine::GameObject::Create("WithStrategy");
  auto* strategy = prefab->AddComponent<Halcyra::PoolStrategy>();
  // The pool copies the whole game object that owns the component and returns the matching
  // component of the copy.
  Halcyra::PoolStrategy* spawned = pool()->Spawn(strategy);
  ASSERT_NE(spawned, nullptr);
  EXPECT_NE(spawned, strategy);
  EXPECT_TRUE(pool()->IsSpawned(spawned->gameObject()));
  // The type is written out because it cannot be deduced from nullptr; the log line gets its
  // component name from it.
  EXPECT_EQ(pool()->Spawn<Halcyra::PoolStrategy>(nullptr), nullptr);
  EXPECT_EQ(LastLog(), "GameObjectPool: Can not load prefab with componet: PoolStrategy");
}

}  // namespace
