// The effect manager's rules from its saved configuration: widgets of ids from the map and the
// intervals, the importance threshold and its event, the largest widget, template paths and pool
// names; the quality level and the level filters; and what GetEffect answers before any template
// loads.
#include "render/effect_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "assets/game_object_pool.h"
#include "client/resource_manager.h"
#include "engine/core/game_object.h"
#include "engine/scene/content_json.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/template_store.h"
#include "foundation/foundation_fixture.h"
#include "render/effect_level_filter.h"

namespace {

using engine::GameObject;
using Vesk::EffectLevelFilter;
using Vesk::EffectManager;
using Level = EffectManager::Level;

// Widgets: 1001 is 4 by the map, 2005 is 0 by the map though an interval holds it, 7 is -4; the
// intervals 2000-2999 (5) and 2500-3500 (6) overlap; 4000-4999 is -2.
const char kManager[] = R"({"format": "halcyra-template", "version": 1, "object": {"name": "Managers",
  "components": [{"type": "Vesk.EffectManager", "fields": {
    "m_FilterLevel": 1, "m_ResPath": "Effects/FX_{0}.prefab",
    "m_IndependentWidget": {"_keys": [1001, 2005, 7], "_values": [4, 0, -4]},
    "m_IntervalWidget": [{"start": 2000, "end": 2999, "widget": 5}, {"start": 2500, "end": 3500, "widget": 6},
                         {"start": 4000, "end": 4999, "widget": -2}]}}]}})";

// Runs an effect manager through its rules on a fresh instance of the kManager template for each
// test. SetUp loads the JSON as a template and instantiates it; the tests then change the
// threshold, level or tables of that instance alone. Most answers can be checked at once, but
// template loads and the destruction of recycled objects are checked after a Step. LevelFilterTest
// below builds on the same manager.
class EffectManagerTest : public foundation_testing::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    // The filters' level is static and outlives a test. Starting at High makes the manager's own
    // copy of m_FilterLevel 1 visible as a change to Middle.
    EffectLevelFilter::Level = EffectLevelFilter::LevelType::High;
    // Gives each SetUp in the process its own path, managers1.prefab and then managers2.prefab,
    // because the template store is shared between tests.
    static int loaded = 0;
    GameObject* original =
        engine::TemplateStore::Instance().Load(engine::ParseContentJson(kManager, "managers.prefab"),
                                               "managers" + std::to_string(++loaded) + ".prefab", nullptr);
    // The tests work on the instance, not on the template it was made from, so their changes to
    // the widget tables don't touch the original.
    manager = engine::Instantiate(original)->GetComponent<EffectManager>();
  }

  EffectManager* manager = nullptr;
};

struct WidgetCase {
  int32_t id;
  int32_t widget;
  // What CanPlay should answer once the threshold is 5: true for widget 0 and for widgets of at
  // least 5.
  bool playsAtThreshold5;
};

const WidgetCase kWidgets[] = {
    {1001, 4, false},                    // below the threshold
    {2005, 0, true},                     // the map's widget wins over the interval's, and 0 always plays
    {2000, 5, true},                     // equal to the threshold
    {2999, 5, true},                     // both ends of an interval count
    {2600, 5, true},                     // of two overlapping intervals the first decides
    {3000, 6, true},                     // above the threshold
    {3500, 6, true},   {3501, 0, true},  // nothing names it
    {7, -4, false},                      // a negative widget is below any threshold from 0 up
    {4321, -2, false},
};

TEST_F(EffectManagerTest, WidgetsComeFromTheMapThenTheFirstIntervalAndFilterBelowTheThreshold) {
  manager->set_Widget(5);
  for (const WidgetCase& each : kWidgets) {
    SCOPED_TRACE(each.id);
    EXPECT_EQ(manager->getEffWidget(each.id), each.widget);
    EXPECT_EQ(manager->CanPlay(each.id), each.playsAtThreshold5);
  }
  // At threshold 0 the comparison still runs: 4 >= 0 lets 1001 play, while -4 < 0 keeps 7 out.
  manager->set_Widget(0);
  EXPECT_TRUE(manager->CanPlay(1001));
  EXPECT_FALSE(manager->CanPlay(7)) << "negative widgets are filtered even at threshold 0";
}

// The three listeners are added in a deliberate order: the throwing one stands between two that
// count, so the total shows whether the call went on past it.
TEST_F(EffectManagerTest, TheThresholdRaisesItsEventOnlyWhenItChanges) {
  int heard = 0;
  manager->OnWidgetChange().Add([&heard] { ++heard; });
  manager->OnWidgetChange().Add([] { throw std::runtime_error("a failing listener"); });
  manager->OnWidgetChange().Add([&heard, this] { heard += manager->Widget() * 10; });
  // A new manager already has threshold 0, so this sets the same value and must not raise the
  // event.
  manager->set_Widget(0);
  EXPECT_EQ(heard, 0);
  manager->set_Widget(3);
  // The first listener adds 1 and the third adds 3 * 10, which gives 31. If the new value were
  // stored only after the event, the third would add 0.
  EXPECT_EQ(heard, 31) << "the listener after the failing one heard it, with the new value in place";
  EXPECT_EQ(console->messages(engine::LogType::Exception).size(), 1u);
  // Raising the event again here would bring the total to 62.
  manager->set_Widget(3);
  EXPECT_EQ(heard, 31);
}

TEST_F(EffectManagerTest, TheLargestWidgetCountsFromZero) {
  // The map offers 4, 0 and -4, the intervals 5, 6 and -2, so an interval decides.
  EXPECT_EQ(manager->GetMaxWidget(), 6);
  manager->m_IndependentWidget.Clear();
  // The fields are start, end and widget. With -3 as the only widget left the answer is still 0,
  // not -3.
  manager->m_IntervalWidget = {{1, 2, -3}};
  EXPECT_EQ(manager->GetMaxWidget(), 0);
  manager->m_IntervalWidget.clear();
  EXPECT_EQ(manager->GetMaxWidget(), 0);
}

TEST_F(EffectManagerTest, PathsFillTheFormatAndAssetIdsFollowTheResourcePathRule) {
  EXPECT_EQ(manager->getResPath(1001), "Effects/FX_1001.prefab");
  // The id goes into the format with its sign, giving Effects/FX_-12.prefab. The first part of the
  // asset id is that path in lower case; the second is the file name without folder and extension,
  // with its case kept.
  EXPECT_EQ(manager->AssetId(-12), Halcyra::AssetID("effects/fx_-12.prefab", "FX_-12"));
  EXPECT_EQ(manager->AssetId(1001), Vesk::ResourceManager::pathToAssetID(manager->getResPath(1001)));
}

TEST_F(EffectManagerTest, GetEffectFillsThePoolThatAssetIdNamesEvenForAnUpperCaseFormat) {
  // The pool is never handed to the manager; GetEffect finds it by itself.
  auto* pool = GameObject::Create("Pool")->AddComponent<Vesk::GameObjectPool>();
  std::vector<std::string> answers;
  // Makes a callback that records its tag and whether an object came. It holds answers by
  // reference, so answers has to live until the last pending load has called back.
  auto note = [&answers](const char* tag) {
    return
        [&answers, tag](GameObject* obj) { answers.push_back(std::string(tag) + (obj ? ":obj" : ":none")); };
  };
  manager->set_Widget(5);
  manager->GetEffect(1001, note("filtered"), false, true);
  EXPECT_EQ(answers, std::vector<std::string>{"filtered:none"}) << "at once";
  EXPECT_EQ(pool->getPool(manager->AssetId(1001)), nullptr) << "a filtered id asks the pool nothing";

  // The third argument forces the get: 1001 has widget 4, below the threshold of 5, and still
  // reaches the pool.
  manager->GetEffect(1001, note("forced"), true, true);
  EXPECT_NE(pool->getPool(manager->AssetId(1001)), nullptr) << "the forced get made the pool AssetId names";
  EXPECT_EQ(answers.size(), 1u) << "the answer waits for the template load";
  Step();
  EXPECT_EQ(answers.back(), "forced:none") << "without a resource manager the load fails";
}

TEST_F(EffectManagerTest, WithoutAPoolGetEffectAnswersNoneAndRecyclingDestroys) {
  int answers = 0;
  // Id 3000 has widget 6 and passes the threshold, so the missing pool is what yields no object. A
  // null answer adds 1 and an object 10, so a total of 1 means exactly one call, with null.
  manager->GetEffect(
      3000, [&answers](GameObject* obj) { answers += obj ? 10 : 1; }, false, false);
  EXPECT_EQ(answers, 1);
  engine::Ref<GameObject> stray = GameObject::Create("Stray");
  // Recycling null must pass without effect, as callers may hand back the null that GetEffect gave
  // them.
  manager->RecycleEffect(nullptr);
  manager->RecycleEffect(stray.get());
  Step();
  EXPECT_FALSE(stray) << "an object no pool knows is destroyed";
}

TEST_F(EffectManagerTest, TheManagerIsTheSingletonAndCopiesItsLevelToTheFilters) {
  EXPECT_EQ(EffectManager::Singleton(), manager);
  EXPECT_EQ(EffectLevelFilter::Level, EffectLevelFilter::LevelType::Middle);
  // The second manager logs an error and leaves the first one registered.
  GameObject::Create("Second")->AddComponent<EffectManager>();
  EXPECT_EQ(EffectManager::Singleton(), manager);
  const std::vector<std::string> errors = console->messages(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "MonoSingleton has init twice!!!type name=EffectManager");
  // The second manager still exists at this point but does not take the place of the destroyed
  // one.
  engine::Object::DestroyImmediate(manager->gameObject());
  EXPECT_EQ(EffectManager::Singleton(), nullptr);
}

class LevelFilterTest : public EffectManagerTest {
 protected:
  // A filter on an effect with one medium- and one high-detail child.
  EffectLevelFilter* AddFilter(const char* name, bool active = true) {
    GameObject* effect = GameObject::Create(name);
    // The effect stays inactive until both lists are filled. Otherwise the filter would be enabled
    // on AddComponent and apply the level to empty lists.
    effect->SetActive(false);
    GameObject* middle = GameObject::Create("middle");
    GameObject* high = GameObject::Create("high");
    middle->transform()->SetParent(effect->transform());
    high->transform()->SetParent(effect->transform());
    auto* filter = effect->AddComponent<EffectLevelFilter>();
    // The null entry checks that the filter skips empty slots in its lists.
    filter->middles = {middle, nullptr};
    filter->highs = {high};
    effect->SetActive(active);
    return filter;
  }
  // Writes a capital letter for a child that is switched on, so "Mh" means medium on and high off.
  // It reads activeSelf, which also works below an inactive effect.
  static std::string Shown(const EffectLevelFilter* filter) {
    return std::string(filter->middles[0]->activeSelf() ? "M" : "m") +
           (filter->highs[0]->activeSelf() ? "H" : "h");
  }
};

// The level works as a minimum: the medium children need at least 1 and the high ones at least 2.
// Values outside the enum follow the same comparison, so 7 shows both and -1 neither.
TEST_F(LevelFilterTest, EachLevelShowsItsSubObjectsWhenAFilterIsEnabledOrRefreshed) {
  const struct {
    int32_t level;
    const char* shown;
  } kLevels[] = {{0, "mh"}, {1, "Mh"}, {2, "MH"}, {7, "MH"}, {-1, "mh"}};
  EffectLevelFilter* filter = AddFilter("fx");
  for (const auto& each : kLevels) {
    SCOPED_TRACE(each.level);
    manager->set_FilterLevel(static_cast<Level>(each.level));
    EXPECT_EQ(static_cast<int32_t>(EffectLevelFilter::Level), each.level);
    // Setting the level does not touch the filter, so it is switched off and on to apply the new
    // one.
    filter->set_enabled(false);
    filter->set_enabled(true);
    EXPECT_EQ(Shown(filter), each.shown);
  }
}

TEST_F(LevelFilterTest, SettingTheLevelRefreshesNothingUntilRefreshAllWhichSkipsInactiveObjects) {
  manager->set_FilterLevel(Level::Middle);
  EffectLevelFilter* shown = AddFilter("shown");
  EffectLevelFilter* disabled = AddFilter("disabled");
  disabled->set_enabled(false);
  // This object is never activated, so its filter applies no level and both children keep the
  // active state they were created with.
  EffectLevelFilter* asleep = AddFilter("asleep", false);
  EffectLevelFilter* hidden = AddFilter("hidden");
  hidden->gameObject()->SetActive(false);
  EXPECT_EQ(Shown(shown), "Mh");

  manager->set_FilterLevel(Level::Low);
  EXPECT_EQ(manager->FilterLevel(), Level::Low);
  EXPECT_EQ(Shown(shown), "Mh") << "the level alone reaches no filter";
  manager->RefreshAllLevelFilters();
  EXPECT_EQ(Shown(shown), "mh");
  EXPECT_EQ(Shown(disabled), "mh") << "a disabled filter on an active object is refreshed too";
  EXPECT_EQ(Shown(asleep), "MH") << "a filter that never woke is not known";
  EXPECT_EQ(Shown(hidden), "Mh") << "one on an inactive object is skipped";

  // The destroyed filter was refreshed before, so the next refresh must no longer reach it.
  engine::Object::DestroyImmediate(shown->gameObject());
  manager->set_FilterLevel(Level::High);
  manager->RefreshAllLevelFilters();
  EXPECT_EQ(Shown(disabled), "MH") << "a destroyed filter leaves the others refreshed";
}

TEST_F(EffectManagerTest, DestructionDropsTheWidgetTables) {
  EffectManager& destroyed = *manager;
  // Keeps the C++ object alive after the engine destroys it; without this the reference above
  // would dangle when its tables are read.
  std::shared_ptr<engine::Object> keep = manager->shared_from_this();
  engine::Object::DestroyImmediate(manager->gameObject());
  EXPECT_EQ(destroyed.m_IndependentWidget.size(), 0u);
  EXPECT_TRUE(destroyed.m_IntervalWidget.empty());
}

}  // namespace
