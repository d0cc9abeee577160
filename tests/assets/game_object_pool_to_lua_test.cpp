// test-labels: threads
// Vesk.GameObjectPoolToLua driven from LuaJIT through object handles, over templates in bundles
// built by halcyra-bundle: registration callbacks, takes and smart takes, releases and their reports.
#include "assets/game_object_pool_to_lua.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "assets/asset_manager.h"
#include "assets/cache_test_support.h"
#include "assets/game_object_pool.h"
#include "assets/resident_object_manager.h"
#include "assets/wait_load_asset.h"
#include "client/resource_manager.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "foundation/scheduler.h"
#include "luabind/lua_error.h"
#include "luabind/lua_state.h"
#include "luabridge/lua_manager.h"
#include "luabridge/lua_object_pool.h"
#include "support/built_assets.h"
#include "support/built_content.h"
#include "support/lua_eval.h"

namespace {

using BrumelFramework::LuaObjectPool;
using Vesk::GameObjectPool;
using Vesk::ResidentObjectManager;

// A template reached by the resource path "Fx/Hit.prefab" (bundle "fx/hit.prefab", asset "Hit").
class Content : public testing_support::BuiltContentEnvironment {
  void WriteSources() override {
    Source("bundles/Fx/Hit.prefab/Hit.prefab",
           R"({"format": "halcyra-template", "version": 1, "object": {"name": "Hit"}})");
    Source("scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
  }
};

const auto* const kContent = ::testing::AddGlobalTestEnvironment(new Content);

class GameObjectPoolToLuaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Instance().Reset();
    engine::Console::Instance().AddSink(console);
    Halcyra::Scheduler::CreateSchedulerObject();
    ASSERT_TRUE(testing_support::FinishAssetWait(Halcyra::AssetManager::Dispose(), 0.1));
    ASSERT_TRUE(testing_support::LoadLocalManifestAndFileInfo(0.1));
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    managers->SetActive(false);
    managers->AddComponent<Vesk::ResourceManager>();
    pool = managers->AddComponent<GameObjectPool>();
    pool->defaultPoolStrategy = GameObjectPool::PoolStrategy(0, -1, -1);
    lua = managers->AddComponent<Vesk::LuaManager>();
    managers->SetActive(true);
    resident = engine::GameObject::Create("Resident")->AddComponent<ResidentObjectManager>();
    Run(R"(
      Pool = Vesk.GameObjectPoolToLua
      reports = {}
      function logError(text) reports[#reports + 1] = text end
    )");
  }
  void TearDown() override {
    if (lua->isOpen()) lua->Close();
    engine::Object::DestroyImmediate(pool->gameObject());
    LuaObjectPool::Clear();
    testing_support::ReleaseAllAssets(0.1);
    engine::Engine::Instance().Reset();
    engine::Console::Instance().RemoveSink(console);
  }

  static bool FramesUntil(const std::function<bool()>& condition) {
    return testing_support::FramesUntil(condition, 0.1);
  }
  void Run(const std::string& chunk) { lua->lua()->DoString(chunk); }
  std::string Eval(const std::string& expression) {
    return testing_support::EvalToString(*lua->lua(), expression);
  }
  int Int(const std::string& expression) { return std::stoi(Eval(expression)); }
  engine::GameObject* Object(const std::string& handleExpression) {
    return LuaObjectPool::singleton().GetGameObject(Int(handleExpression));
  }
  // Registers the template from Lua and waits for its callback.
  void RegisterHit() {
    Run("Pool.RegisterPoolByPath('Fx/Hit.prefab', function(err) registered = {err = err} end)");
    ASSERT_TRUE(FramesUntil([&] { return Eval("registered ~= nil") == "true"; }));
    ASSERT_EQ(Eval("registered.err"), "nil");
  }

  std::shared_ptr<engine::CaptureSink> console = std::make_shared<engine::CaptureSink>();
  GameObjectPool* pool = nullptr;
  Vesk::LuaManager* lua = nullptr;
  ResidentObjectManager* resident = nullptr;
};

TEST_F(GameObjectPoolToLuaTest, TakesGiveNewHandlesOfActiveInstancesOnceRegisteredAndReuseIdleOnes) {
  EXPECT_EQ(Int("Pool.GetByPath('Fx/Hit.prefab')"), 0);
  EXPECT_EQ(pool->getPool(Vesk::ResourceManager::pathToAssetID("Fx/Hit.prefab")), nullptr) << "nothing loads";
  RegisterHit();

  Run("first = Pool.GetByPath('Fx/Hit.prefab')");
  engine::GameObject* first = Object("first");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "Hit");
  EXPECT_TRUE(first->activeInHierarchy());
  EXPECT_EQ(first->transform()->parent(), resident->transform());

  Run("Pool.Release(first)");
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(LuaObjectPool::singleton().GetGameObject(Int("first")), nullptr) << "the handle went with it";
  Run("again = Pool.GetByPath('Fx/Hit.prefab'); other = Pool.GetByAssetBundleName('fx/hit.prefab', 'Hit')");
  EXPECT_EQ(Object("again"), first) << "the idle instance comes back";
  EXPECT_NE(Object("other"), first);
  EXPECT_NE(Int("again"), Int("other"));

  const int32_t parent = LuaObjectPool::singleton().NewGameObject(engine::GameObject::Create("Parent"), 0);
  Run("sibling = Pool.GetByGameObjectWithParent(again, " + std::to_string(parent) + ")");
  engine::GameObject* sibling = Object("sibling");
  ASSERT_NE(sibling, nullptr);
  EXPECT_NE(sibling, first);
  EXPECT_EQ(sibling->transform()->parent(), LuaObjectPool::singleton().GetTransform(parent));
  EXPECT_EQ(Eval("#reports"), "1");
  EXPECT_EQ(Eval("reports[1]"), "LuaObjectPool::GetGameObject get NULL!obj handle=" + Eval("first"))
      << "only the lookup of the released handle above";
}

TEST_F(GameObjectPoolToLuaTest, RegistrationCallbacksGetTheLoadErrorAndNilFuncStillLoads) {
  Run("Pool.RegisterPoolByAssetBundleName('fx', 'missing', function(err) failed = err end)");
  ASSERT_TRUE(FramesUntil([&] { return Eval("failed") != "nil"; }));
  EXPECT_EQ(Eval("failed"), "PoolObj Loaded failed!AssetID=fx: missing");

  Run("Pool.RegisterPoolByPath('Fx/Hit.prefab', nil)");
  auto hits = pool->getPool(Vesk::ResourceManager::pathToAssetID("Fx/Hit.prefab"));
  ASSERT_NE(hits, nullptr);
  ASSERT_TRUE(FramesUntil([&] { return hits->Template() != nullptr; }));
  Run("Pool.UnregisterPoolByPath('Fx/Hit.prefab')");
  EXPECT_EQ(hits->RefCount(), 0);
  EXPECT_EQ(pool->getPool(hits->AssetID().value()), hits) << "the default strategy keeps it";
}

TEST_F(GameObjectPoolToLuaTest, SmartTakesCallBackWithAHandleLaterOrInsideTheCall) {
  Run("Pool.GetByPathSmart('Fx/Hit.prefab', function(h) late = h end)");
  EXPECT_EQ(Eval("late"), "nil");
  ASSERT_TRUE(FramesUntil([&] { return Eval("late") != "nil"; }));
  engine::GameObject* late = Object("late");
  ASSERT_NE(late, nullptr);
  EXPECT_TRUE(late->activeInHierarchy());
  EXPECT_EQ(late->transform()->parent(), resident->transform());

  Run("Pool.GetByPathSmart('Fx/Hit.prefab', function(h) now = h end)");
  EXPECT_NE(Int("now"), 0);
  EXPECT_NE(Int("now"), Int("late"));
  Run("Pool.GetByAssetBundleNameSmart('fx', 'missing', function(h) missing = h end)");
  ASSERT_TRUE(FramesUntil([&] { return Eval("missing") != "nil"; }));
  EXPECT_EQ(Int("missing"), 0);
}

TEST_F(GameObjectPoolToLuaTest, ReleasesActOnLiveObjectsOnlyAndReportEmptySlots) {
  RegisterHit();
  Run("taken = Pool.GetByPath('Fx/Hit.prefab'); Pool.Release(taken); Pool.Release(taken)");
  EXPECT_EQ(Eval("reports[1]"), "LuaObjectPool::GetGameObject get NULL!obj handle=" + Eval("taken"));
  EXPECT_EQ(pool->getPool(Vesk::ResourceManager::pathToAssetID("Fx/Hit.prefab"))->IdleCount(), 1u);

  Run("gone = Pool.GetByPath('Fx/Hit.prefab')");
  engine::Object::DestroyImmediate(Object("gone"));
  const int32_t freeSlots = LuaObjectPool::singleton().freeSize();
  Run("Pool.Release(gone)");
  EXPECT_EQ(LuaObjectPool::singleton().freeSize(), freeSlots) << "the handle stays held";
  EXPECT_EQ(Eval("#reports"), "1") << "its slot is not empty";

  engine::Ref<engine::GameObject> stranger = engine::GameObject::Create("Stranger");
  const int32_t handle = LuaObjectPool::singleton().NewGameObject(stranger.get(), 0);
  Run("Pool.Release(" + std::to_string(handle) + ")");
  engine::Engine::Instance().Step(0.1);
  EXPECT_FALSE(stranger) << "no pool made it";
  EXPECT_EQ(LuaObjectPool::singleton().GetGameObject(handle), nullptr);
}

TEST_F(GameObjectPoolToLuaTest, ObjectTemplatesTakeStrategiesFromLuaAndNilIsRefused) {
  engine::GameObject* bullet = engine::GameObject::Create("Bullet");
  const int32_t handle = LuaObjectPool::singleton().NewGameObject(bullet, 0);
  Run("bullet = " + std::to_string(handle) + R"(
    Pool.RegisterPoolByGameObject(bullet)
    Pool.SetPoolStrategyByGameObject(bullet, Vesk.GameObjectPool.PoolStrategy.New(0, 1, -1))
    a = Pool.GetByGameObject(bullet); b = Pool.GetByGameObject(bullet)
    Pool.Release(a); Pool.Release(b)
  )");
  auto bullets = pool->getPool(bullet);
  ASSERT_NE(bullets, nullptr);
  EXPECT_EQ(bullets->Strategy()->CacheMinCount(), 1);
  EXPECT_EQ(bullets->IdleCount(), 1u) << "the second over the limit is destroyed";
  Run("Pool.UnregisterPoolByGameObject(bullet)");
  EXPECT_EQ(bullets->RefCount(), 0);

  for (const char* refused :
       {"Pool.SetPoolStrategyByPath('Fx/Hit.prefab', nil)", "Pool.GetByPathSmart('Fx/Hit.prefab', nil)"}) {
    SCOPED_TRACE(refused);
    EXPECT_THROW(Run(refused), luabind::LuaError);
  }
  EXPECT_EQ(Eval("Vesk.GameObjectPool.PoolStrategy.New(10, 2, 30).CacheMinCount"), "2");
  EXPECT_EQ(Eval("Vesk.GameObjectPool.Singleton() ~= nil"), "true");
}

TEST_F(GameObjectPoolToLuaTest, AssetIdFormsOfTheFacadeAndThePoolClassTakeAssetIdValues) {
  const int32_t parent = LuaObjectPool::singleton().NewGameObject(engine::GameObject::Create("Parent"), 0);
  Run("parent = " + std::to_string(parent) + R"(
    id = Halcyra.AssetID.New('fx/hit.prefab', 'Hit')
    Pool.RegisterPoolByAssetId(id, function(err) registered = {err = err} end)
  )");
  ASSERT_TRUE(FramesUntil([&] { return Eval("registered ~= nil") == "true"; }));
  EXPECT_EQ(Eval("registered.err"), "nil");
  auto hits = pool->getPool(Halcyra::AssetID("fx/hit.prefab", "Hit"));
  ASSERT_NE(hits, nullptr);

  Run(R"(
    Pool.SetPoolStrategyByAssetId(id, Vesk.GameObjectPool.PoolStrategy.New(0, 5, -1))
    a = Pool.GetByAssetId(id)
    b = Pool.GetByAssetIdWithParent(id, parent)
    Pool.GetByAssetIdSmart(id, function(h) smart = h end)
  )");
  EXPECT_EQ(hits->Strategy()->CacheMinCount(), 5);
  ASSERT_NE(Object("b"), nullptr);
  EXPECT_EQ(Object("b")->transform()->parent(), LuaObjectPool::singleton().GetTransform(parent));
  EXPECT_NE(Int("a"), 0);
  EXPECT_NE(Int("smart"), 0) << "a ready pool calls back inside the call";
  Run("Pool.UnregisterPoolByAssetId(id)");
  EXPECT_EQ(hits->RefCount(), 0);

  Run(R"(
    P = Vesk.GameObjectPool.Singleton()
    P:RegisterPool(id, true, function(err) again = tostring(err) end)
    obj = P:Get(id, nil)
    P:Release(obj)
    P:Get(id, function(o) got = o end, true)
    P:UnregisterPool(id)
  )");
  EXPECT_EQ(Eval("again"), "nil");
  EXPECT_EQ(Eval("rawequal(got, obj)"), "true") << "the idle instance handed to the callback";
  EXPECT_EQ(hits->RefCount(), 0);
  EXPECT_THROW(Run("Pool.GetByAssetId(nil)"), luabind::LuaError);
}

}  // namespace
