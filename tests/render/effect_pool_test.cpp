// test-labels: threads
// Effect instances from the effect manager over templates built by halcyra-bundle: the answers of a
// loading, a loaded, a failed and a filtered pool, forced gets, recycling and getting the same
// instance again; and the same through Vesk.EffectManagerToLua with object handles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "luabridge/lua_manager.h"
#include "luabridge/lua_object_pool.h"
#include "render/effect_control.h"
#include "render/effect_fixture.h"
#include "render/effect_level_filter.h"
#include "support/lua_eval.h"

namespace {

using BrumelFramework::LuaObjectPool;
using engine::GameObject;

// Exercises pooled effect instances end to end, first through the C++ manager and then through its
// Lua functions. A get on a pool that is still loading leaves its callback waiting until Settle; a
// filtered id or a finished pool answers within the call. The Lua tests see objects as integer
// handles, with 0 for no instance, and turn them back into objects through LuaObjectPool. This
// initializer registers the shared content before any test runs, and googletest owns the
// environment.
const auto* const kContent = ::testing::AddGlobalTestEnvironment(new effect_testing::EffectContent);

class EffectManagerPoolTest : public effect_testing::EffectPoolTest {
 protected:
  // Gets the id and keeps what arrives in answers, "none" for no instance.
  void Get(int32_t id, bool forceGet = false) {
    effects->GetEffect(
        id, [this](GameObject* obj) { answers.push_back(obj ? obj->name() : "none"); }, forceGet, true);
  }
  // Needs a pool that has finished loading, so call Warm or Settle first. The callback writes to a
  // local variable by reference, and an answer that came later would write to a stack frame that
  // is gone.
  GameObject* Take(int32_t id) {
    GameObject* taken = nullptr;
    effects->GetEffect(
        id, [&taken](GameObject* obj) { taken = obj; }, false, false);
    return taken;
  }

  std::vector<std::string> answers;
};

TEST_F(EffectManagerPoolTest, ALoadingPoolAnswersLaterAndALoadedOneAtOnceWithAnActiveResidentInstance) {
  Get(1001);
  Get(1001);
  // Both gets wait on the load of the same id, and each callback is later answered with its own
  // call.
  EXPECT_TRUE(answers.empty());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(answers, (std::vector<std::string>{"Fx1001", "Fx1001"}));
  Get(1001);
  EXPECT_EQ(answers.size(), 3u) << "at once";

  GameObject* taken = Take(1001);
  ASSERT_NE(taken, nullptr);
  EXPECT_TRUE(taken->activeInHierarchy());
  EXPECT_EQ(taken->transform()->parent(), resident->transform());
  ASSERT_NE(taken->GetComponent<Halcyra::EffectControl>(), nullptr);
}

TEST_F(EffectManagerPoolTest, FailedAndFilteredIdsAnswerNoneAndAForcedGetLoadsAFilteredOne) {
  // Asked first but answered last: 1004 waits for its load to fail, while the filtered 1003
  // answers inside its own call.
  Get(1004);
  Get(1003);
  EXPECT_EQ(answers, std::vector<std::string>{"none"}) << "the filtered id at once";
  EXPECT_EQ(PoolOf(1003), nullptr);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(answers, (std::vector<std::string>{"none", "none"})) << "the failed load later";
  Warm(1004);
  Get(1004);
  EXPECT_EQ(answers.size(), 3u) << "a pool kept after its failed load answers at once";

  Get(1003, true);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(answers.back(), "Fx1003");
  // The fixture's threshold is 5 and its largest widget is 2, so 1003 passes as soon as the
  // threshold drops to 2.
  effects->set_Widget(2);
  EXPECT_TRUE(effects->CanPlay(1003));
}

TEST_F(EffectManagerPoolTest, ARecycledInstanceWaitsInThePoolAndComesBackOnTheNextGet) {
  Warm(1002);
  GameObject* first = Take(1002);
  ASSERT_NE(first, nullptr);
  effects->RecycleEffect(first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_TRUE(PoolOf(1002)->IsIdle(first));
  EXPECT_EQ(Take(1002), first);
  // The first instance is out again after the line above, so the pool has to supply another one.
  EXPECT_NE(Take(1002), first);
}

class EffectManagerToLuaTest : public effect_testing::EffectPoolTest {
 protected:
  void SetUp() override {
    EffectPoolTest::SetUp();
    lua = engine::GameObject::Create("Lua")->AddComponent<Vesk::LuaManager>();
    lua->lua()->Start();
    // Replaces the global logError so that reported errors collect in a table. keep(tag) returns a
    // callback that stores its handle in got[tag]; an entry that is still nil therefore means the
    // callback has not run.
    Run(R"(
      M = Vesk.EffectManagerToLua
      G = BrumelFramework.GameObjectToLua
      reports = {}
      function logError(text) reports[#reports + 1] = text end
      got = {}
      function keep(tag) return function(h) got[tag] = h end end
    )");
  }
  void TearDown() override {
    // Lua closes before the base tear-down, the reverse of the order in SetUp.
    if (lua->isOpen()) lua->Close();
    EffectPoolTest::TearDown();
  }
  void Run(const std::string& chunk) { lua->lua()->DoString(chunk); }
  std::string Eval(const std::string& expression) {
    return testing_support::EvalToString(*lua->lua(), expression);
  }
  // Works only after the callback has delivered a handle, since std::stoi throws on "nil".
  GameObject* Object(const std::string& handleExpression) {
    return LuaObjectPool::singleton().GetGameObject(std::stoi(Eval(handleExpression)));
  }

  Vesk::LuaManager* lua = nullptr;
};

TEST_F(EffectManagerToLuaTest, GetFormsCallBackOnceWithANewHandleOrZero) {
  Run(R"(
    M.GetEffect(1003, keep('filtered'))
    M.GetEffectFree(1001, keep('loading'))
    M.ForceGetEffect(1003, keep('forced'))
    M.ForceGetEffectFree(1004, keep('missing'))
  )");
  EXPECT_EQ(Eval("got.filtered"), "0");
  EXPECT_EQ(Eval("got.loading"), "nil");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Object("got.loading")->name(), "Fx1001");
  EXPECT_EQ(Object("got.forced")->name(), "Fx1003");
  EXPECT_EQ(Eval("got.missing"), "0");
  Run("M.GetEffect(1001, keep('ready'))");
  // The first instance was never recycled, so this get delivers a second one under a handle of its
  // own.
  EXPECT_NE(Eval("got.ready"), Eval("got.loading"));
  // The joined text reads 0 for the filtered 1003, 1 for 1001, then threshold 5 and largest widget
  // 2. With that maximum, 1001 can only play at 5 because its widget is 0.
  EXPECT_EQ(Eval("M.CanPlay(1003) .. M.CanPlay(1001) .. ' ' .. M.GetWidget() .. ' ' .. M.GetMaxWidget()"),
            "01 5 2");
}

TEST_F(EffectManagerToLuaTest, RecycleGivesTheObjectBackAndReleasesItsHandleAndThoseMadeThroughIt) {
  Warm(1001);
  Run(R"(
    M.GetEffect(1001, keep('first'))
    glow = G.Find(got.first, 'Glow')
    control = G.GetComponent(got.first, 39)
  )");
  GameObject* first = Object("got.first");
  ASSERT_NE(first, nullptr);
  // Makes sure the child was found, so that the later check on its handle tests a real release.
  ASSERT_NE(Eval("glow"), "0");
  Run("M.RecycleEffect(got.first)");
  EXPECT_TRUE(PoolOf(1001)->IsIdle(first));
  EXPECT_FALSE(LuaObjectPool::singleton().occupied(std::stoi(Eval("got.first"))));
  EXPECT_FALSE(LuaObjectPool::singleton().occupied(std::stoi(Eval("glow")))) << "released with its parent";
  EXPECT_EQ(Eval("#reports"), "0");

  // The handle is stale now. The call has to report it and stop before it reaches the pool, or the
  // instance would be idle twice and could be handed out to two callers.
  Run("M.RecycleEffect(got.first)");
  EXPECT_EQ(Eval("reports[1]"), "LuaObjectPool::GetGameObject get NULL!obj handle=" + Eval("got.first"));
  EXPECT_EQ(PoolOf(1001)->IdleCount(), 1u) << "nothing given back twice";

  Run("M.GetEffect(1001, keep('again'))");
  EXPECT_EQ(Object("got.again"), first) << "the same instance";
  EXPECT_NE(Eval("got.again"), "0");
}

TEST_F(EffectManagerToLuaTest, LevelsAreStoredAsGiven) {
  Run("M.SetFilterLevel(0) low = M.GetFilterLevel() M.SetFilterLevel(9)");
  // Two numbers joined as text: the 0 read back first, then the 9, which is neither clamped nor
  // refused.
  EXPECT_EQ(Eval("low .. M.GetFilterLevel()"), "09");
  EXPECT_EQ(static_cast<int>(Vesk::EffectLevelFilter::Level), 9);
  Run("M.RefreshAllLevelFilters() M.SetWidget(7)");
  EXPECT_EQ(effects->Widget(), 7);
}

}  // namespace
