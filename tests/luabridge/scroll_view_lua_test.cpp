// test-labels: threads
// End to end over content built by halcyra-bundle: the game's "main" loads a screen with a vertical
// scroll view over 50 grid items under a recycling grid and a centre-on-child, and hooks Lua to them;
// injected touches then drag the list: the Lua drag functions run (a second SetOnDragStarted
// replacing the first), the clip offset moves, items show and hide as the grid's rules say and "move"
// is called; content pulled out of place springs back and a fling carries on with momentum;
// CenterOn, then OnFinished; DisableSpring; ResetPosition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "luabridge/built_game_fixture.h"
#include "luabridge/lua_object_pool.h"
#include "support/built_assets.h"
#include "support/built_content.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_scene_fixture.h"
#include "widgets/ui_scroll_view.h"
#include "widgets/ui_spring_panel.h"

namespace {

using widgets_testing::Swipe;

constexpr int kItems = 50;

// Screen > Camera, View (a panel clipping (0, 0, 400, 400) with the scroll view) > Grid (at y = 150:
// a grid laying items 100 apart downwards, the recycling grid, the centre-on-child) > Item00..Item49.
std::string ScreenTemplate() {
  std::string items;
  for (int i = 0; i < kItems; ++i) {
    const std::string name = (i < 10 ? "Item0" : "Item") + std::to_string(i);
    items += std::string(i ? "," : "") + R"({"name": ")" + name + R"(", "layer": 5, "components": [
      {"type": "UIWidget", "fields": {"width": 400, "height": 100}},
      {"type": "engine.BoxCollider", "fields": {"size": [400, 100, 0]}}, {"type": "UIDragScrollView"}]})";
  }
  return R"({"format": "halcyra-template", "version": 1, "object": {
  "name": "Screen", "layer": 5, "components": [{"type": "UIRoot"}],
  "children": [
    {"name": "Camera", "layer": 5, "transform": {"position": [0, 0, -500]},
     "components": [{"type": "engine.Camera", "fields": {"orthographic": true, "orthographicSize": 1}},
                    {"type": "UICamera"}]},
    {"name": "View", "layer": 5, "components": [
       {"type": "UIPanel", "fields": {"depth": 1, "clipping": 3, "baseClipRegion": [0, 0, 400, 400]}},
       {"type": "UIScrollView", "fields": {"movement": 1, "dragEffect": 2}}],
     "children": [{"name": "Grid", "layer": 5, "transform": {"position": [0, 150, 0]}, "components": [
       {"type": "UIGrid", "fields": {"arrangement": 1, "cellWidth": 400, "cellHeight": 100}},
       {"type": "Vesk.WrapGrid"}, {"type": "UICenterOnChild"}],
       "children": [)" +
         items + "]}]}]}}";
}

const char kMain[] = R"lua(
G = BrumelFramework.GameObjectToLua
S, P, W = BrumelFramework.UIScrollViewToLua, BrumelFramework.UIPanelToLua, BrumelFramework.WrapGridToLua
C, Gr = BrumelFramework.UICenterOnChildToLua, BrumelFramework.UIGridToLua
heard, moves = {}, 0
function log(text) heard[#heard + 1] = text end
Vesk.ResourceManagerToLua.LoadGameObject('UI/Scroll', function(loaded)
  screen = loaded
  list = G.Find(screen, 'View/Grid')
  view, panel = G.GetComponent(G.Find(screen, 'View'), 6), G.GetComponent(G.Find(screen, 'View'), 0)
  grid, wrap, centre = G.GetComponent(list, 3), G.GetComponent(list, 10), G.GetComponent(list, 14)
  Gr.Reposition(grid)
  S.SetOnDragStarted(view, function() log('replaced') end)
  S.SetOnDragStarted(view, function() log('started') end)
  S.SetOnDragFinished(view, function() log('finished') end)
  W.SetOffet(wrap, 100)
  W.MoveEvent(wrap, function() moves = moves + 1 end)
  W.InitGrid(wrap)
  C.OnFinished(centre, function() log('centred') end)
  done = true
end, 1)
)lua";

class Content : public testing_support::BuiltContentEnvironment {
  void WriteSources() override {
    Source("scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
    Source("bundles/UI/Scroll/Scroll.prefab", ScreenTemplate());
    Source("bundles/Lua/main.lua.bytes", kMain);
  }
};

const auto* const kContent = static_cast<Content*>(::testing::AddGlobalTestEnvironment(new Content));

class ScrollViewLuaTest : public luabridge_testing::BuiltGameTest {
 protected:
  std::filesystem::path ContentFolder() const override { return kContent->OutputFolder(); }
  // Starts the game and finds the screen main loaded.
  void StartScreen() {
    StartGame();
    engine::GameObject* screen =
        BrumelFramework::LuaObjectPool::singleton().GetGameObject(std::stoi(Eval("screen")));
    ASSERT_NE(screen, nullptr);
    panel = screen->transform()->Find("View")->gameObject()->GetComponent<widgets::UIPanel>();
    view = panel->gameObject()->GetComponent<widgets::UIScrollView>();
    grid = screen->transform()->Find("View/Grid");
  }
  std::string Heard() {
    const std::string text = Eval("table.concat(heard, '|')");
    Run("heard = {}");
    return text;
  }
  float ClipY() { return std::stof(Eval("P.GetClipY(panel)")); }
  float ViewY() const { return panel->transform()->localPosition().y; }
  engine::Transform* Item(int i) const { return grid->GetChild(i); }
  // The items shown, by number.
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (int i = 0; i < kItems; ++i) {
      if (Item(i)->gameObject()->activeSelf()) shown.push_back(i);
    }
    return shown;
  }
  // The items whose distance along the list lies strictly inside the clip region widened by the
  // grid's offset: -450 + clip offset < y < 150 + clip offset, y = -100 i in the grid's space.
  std::vector<int> InWindow() {
    std::vector<int> inside;
    const float offset = ClipY();
    for (int i = 0; i < kItems; ++i) {
      const float y = -100.0f * static_cast<float>(i);
      if (-450.0f + offset < y && y < 150.0f + offset) inside.push_back(i);
    }
    return inside;
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(0.02);
  }
  void UntilStill() {
    ASSERT_TRUE(testing_support::FramesUntil(
        [this] {
          const auto* spring = panel->gameObject()->GetComponent<widgets::SpringPanel>();
          return view->currentMomentum() == engine::Vector3::zero && (!spring || !spring->enabled());
        },
        0.02));
  }

  widgets::UIPanel* panel = nullptr;
  widgets::UIScrollView* view = nullptr;
  engine::Transform* grid = nullptr;
};

TEST_F(ScrollViewLuaTest, DragsFlingsAndCentringOverARecyclingGridReachLua) {
  StartScreen();
  if (HasFatalFailure()) return;
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4})) << "the first wrap hides what lies beyond the view";
  EXPECT_EQ(Item(7)->localPosition().y, -700.0f);
  const int movesAtStart = std::stoi(Eval("moves"));
  EXPECT_GE(movesAtStart, 1);

  // Pulled down past the top, the content springs back once released.
  Swipe({0, 120}, {{0, 70}, {0, -30}});
  EXPECT_EQ(Heard(), "started|finished");
  EXPECT_NEAR(ClipY(), 150.0f, 0.01);
  UntilStill();
  EXPECT_NEAR(ClipY(), 0.0f, 0.01);
  EXPECT_NEAR(ViewY(), 0.0f, 0.01);

  // A fling up: the content follows the finger, then carries on, slowing down.
  Swipe({0, 120}, {{0, 170}, {0, 220}, {0, 320}});
  EXPECT_EQ(Heard(), "started|finished");
  EXPECT_LT(ClipY(), -200.0f);
  std::vector<float> steps;
  for (int i = 0; i < 5; ++i) {
    const float before = ViewY();
    Frames(1);
    steps.push_back(ViewY() - before);
  }
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_LT(steps[i], steps[i - 1]);
  EXPECT_GT(steps.back(), 0.0f);
  UntilStill();
  EXPECT_GT(std::stoi(Eval("moves")), movesAtStart + 5);
  EXPECT_FALSE(Item(0)->gameObject()->activeSelf()) << "hidden once no longer under the finger";
  EXPECT_EQ(Shown(), InWindow());

  // CenterOn springs the list to the item, then OnFinished's function runs.
  Run("C.CenterOn(centre, G.Find(list, 'Item20'))");
  ASSERT_TRUE(testing_support::FramesUntil([this] { return Eval("#heard") == "1"; }, 0.02));
  EXPECT_EQ(Heard(), "centred");
  EXPECT_NEAR(panel->finalClipRegion().y, 150.0f + Item(20)->localPosition().y, 0.01);
  EXPECT_EQ(Shown(), InWindow());

  // DisableSpring stops a centring under way; ResetPosition aligns the content's top with the clip's.
  Run("C.CenterOn(centre, G.Find(list, 'Item10')) S.DisableSpring(view)");
  const float stopped = ViewY();
  Frames(10);
  EXPECT_EQ(ViewY(), stopped);
  EXPECT_EQ(Heard(), "");
  const float top = view->bounds().max().y;
  Run("S.ResetPosition(view)");
  EXPECT_NEAR(panel->finalClipRegion().y + 200.0f, top, 0.01);
}

}  // namespace
