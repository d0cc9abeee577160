// The container facades from Lua: panel regions, the number tables of grids and scroll views, grid
// and table layouts, the recycling grid's move event and the widget cleaner, with their failures.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "luabridge/lua_ui_event_funcs.h"
#include "luabridge/lua_ui_scene_fixture.h"
#include "ui/widgets_clean.h"
#include "ui/wrap_grid.h"
#include "widgets/ui_grid.h"
#include "widgets/ui_scene_fixture.h"
#include "widgets/ui_scroll_view.h"
#include "widgets/ui_table.h"

namespace {

using namespace widgets_testing;

// The aliases are assigned without local, so they stay visible to each later chunk of the same
// test.
constexpr const char* kPrelude = R"lua(
P, Gr, Tb = BrumelFramework.UIPanelToLua, BrumelFramework.UIGridToLua, BrumelFramework.UITableToLua
S, W, WC = BrumelFramework.UIScrollViewToLua, BrumelFramework.WrapGridToLua, BrumelFramework.WidgetsCleanToLua
F = BrumelFramework.LuaUIEventFuncsToLua
)lua";

class ContainerFacadesTest : public luabridge_testing::LuaUISceneTest {
 protected:
  void SetUp() override {
    LuaUISceneTest::SetUp();
    Run(kPrelude);
  }
};

TEST_F(ContainerFacadesTest, PanelRegionSettersRewriteTheRegionWholeKeepingItsCentre) {
  widgets::UIPanel* panel = AddPanel(scene_.root, "View", 0);
  panel->set_clipping(widgets::UIPanel::Clipping::SoftClip);
  panel->set_baseClipRegion({0, 0, 200, 100});
  // The last argument is a component kind number, 0 for UIPanel here, and the first is the Lua
  // global that receives the handle.
  PublishCom("panel", panel->gameObject(), 0);
  Run("P.SetWidth(panel, 300)");
  EXPECT_EQ(panel->baseClipRegion(), engine::Vector4(0, 0, 300, 100));
  Run("P.SetHeight(panel, 50)");
  EXPECT_EQ(panel->baseClipRegion(), engine::Vector4(0, 0, 300, 50));
  // The region holds centre x, centre y, width and height. A centre away from the origin shows
  // that the setter keeps it instead of writing zeros.
  panel->set_baseClipRegion({5, 6, 300, 50});
  Run("P.SetWidthAndHeight(panel, 120, 80)");
  EXPECT_EQ(panel->baseClipRegion(), engine::Vector4(5, 6, 120, 80));
  EXPECT_EQ(Eval("P.GetWidth(panel) .. 'x' .. P.GetHeight(panel)"), "120x80");

  Run("P.SetClipOffset(panel, Vector2.New(3, -4)) P.SetDepth(panel, 7) P.SetAlpha(panel, 0.5)");
  EXPECT_EQ(Eval("P.GetClipX(panel) .. ',' .. P.GetClipY(panel) .. ',' .. P.GetDepth(panel)"), "3,-4,7");
  EXPECT_EQ(panel->alpha(), 0.5f);
  // Compared as a difference, because the setters above may have caused rebuilds of their own.
  const int32_t rebuilds = panel->rebuildCount();
  Run("P.Refresh(panel)");
  EXPECT_EQ(panel->rebuildCount(), rebuilds + 1);

  // Without clipping the getters answer with the screen size, although the region was last set to
  // 120 by 80.
  panel->set_clipping(widgets::UIPanel::Clipping::None);
  EXPECT_EQ(Eval("P.GetWidth(panel) .. 'x' .. P.GetHeight(panel)"), "1920x1080") << "the screen's";
  EXPECT_NE(ErrorOf("P.GetWidth(panelObj)").find("UIPanelToLua::GetWidth error!com is null!com handle="),
            std::string::npos);
}

TEST_F(ContainerFacadesTest, NumberTablesChangeOnlyTheSettingsTheyName) {
  engine::GameObject* object = Child(scene_.root, "List");
  auto* grid = object->AddComponent<widgets::UIGrid>();
  auto* view = object->AddComponent<widgets::UIScrollView>();
  PublishCom("grid", object, 3);
  PublishCom("view", object, 6);
  // The cases hold references to these readers, so they are named objects that live as long as the
  // table does.
  const std::function<int()> arrangement = [grid] { return static_cast<int>(grid->arrangement); };
  const std::function<int()> movement = [view] { return static_cast<int>(view->movement); };
  const std::function<int()> effect = [view] { return static_cast<int>(view->dragEffect); };
  using Movement = widgets::UIScrollView::Movement;
  using Effect = widgets::UIScrollView::DragEffect;
  // The rows run in order on the same components, and each starts from the value the row before it
  // left. Arrangement 1 sets Vertical, and the unnamed numbers 0 and 3 must then leave Vertical in
  // place until 2 sets Horizontal. Reordering the rows would weaken those checks.
  const struct {
    const char* call;
    const std::function<int()>& read;
    int expected;
  } cases[] = {
      {"Gr.SetArrangement(grid, 1)", arrangement, static_cast<int>(widgets::UIGrid::Arrangement::Vertical)},
      {"Gr.SetArrangement(grid, 0)", arrangement, static_cast<int>(widgets::UIGrid::Arrangement::Vertical)},
      {"Gr.SetArrangement(grid, 3)", arrangement, static_cast<int>(widgets::UIGrid::Arrangement::Vertical)},
      {"Gr.SetArrangement(grid, 2)", arrangement, static_cast<int>(widgets::UIGrid::Arrangement::Horizontal)},
      {"S.SetMovement(view, 1)", movement, static_cast<int>(Movement::Vertical)},
      {"S.SetMovement(view, 3)", movement, static_cast<int>(Movement::Vertical)},
      {"S.SetMovement(view, 2)", movement, static_cast<int>(Movement::Horizontal)},
      {"S.SetDragEffect(view, 3)", effect, static_cast<int>(Effect::None)},
      {"S.SetDragEffect(view, 0)", effect, static_cast<int>(Effect::None)},
      {"S.SetDragEffect(view, 1)", effect, static_cast<int>(Effect::Momentum)},
      {"S.SetDragEffect(view, 2)", effect, static_cast<int>(Effect::MomentumAndSpring)},
  };
  for (const auto& c : cases) {
    Run(c.call);
    EXPECT_EQ(c.read(), c.expected) << c.call;
  }
  // The grid handle names a UIGrid, so the scroll view facade finds no component of its own type
  // and reports null, although the same object also carries a scroll view.
  EXPECT_NE(ErrorOf("S.SetMovement(grid, 1)").find("UIScrollViewToLua::SetMovement error!com is null"),
            std::string::npos);
}

TEST_F(ContainerFacadesTest, GridsAndTablesLayOutFromLuaAndRemoveChildNeedsAnObject) {
  engine::GameObject* gridObject = Child(scene_.root, "Grid");
  gridObject->AddComponent<widgets::UIGrid>();
  // The children start at 99, 99, so an expected position can only come from the layout.
  for (const char* name : {"A", "B", "C"}) Child(gridObject, name, {99, 99, 0});
  PublishCom("grid", gridObject, 9);
  Publish("b", gridObject->transform()->GetChild(1)->gameObject());
  // With two columns of 50 by 30 cells, A goes to (0, 0), B to (50, 0), and C wraps to the next
  // row at (0, -30), since rows go downwards.
  Run("Gr.SetCellWidth(grid, 50) Gr.SetCellHeight(grid, 30) Gr.SetColumnLimit(grid, 2) Gr.Reposition(grid)");
  EXPECT_EQ(Eval("Gr.GetCellWidth(grid) .. 'x' .. Gr.GetCellHeight(grid)"), "50x30");
  const auto at = [gridObject](int i) { return gridObject->transform()->GetChild(i)->localPosition(); };
  EXPECT_EQ(at(2), engine::Vector3(0, -30, 0));
  EXPECT_TRUE(gridObject->GetComponent<widgets::UIGrid>()->repositionNow) << "and again at the next update";
  // C moves up into the second slot at (50, 0), where B also still sits. B keeps its place in the
  // child list, so indices 1 and 2 go on meaning B and C.
  Run("Gr.RemoveChild(grid, b)");
  EXPECT_EQ(at(2), engine::Vector3(50, 0, 0));
  EXPECT_EQ(at(1), engine::Vector3(50, 0, 0)) << "B stays where it was, a child still";
  EXPECT_NE(ErrorOf("Gr.RemoveChild(grid, 9999)")
                .find("UIGridToLua::RemoveChild error!obj is null!obj handle=9999"),
            std::string::npos);

  engine::GameObject* tableObject = engine::GameObject::Create("Table");
  // Both widgets start at the same position, so the height is that of the taller one, 45. A single
  // column then stacks them to 30 + 45 = 75.
  tableObject->AddComponent<widgets::UITable>()->columns = 1;
  AddWidget<widgets::UIWidget>(Child(tableObject, "First"), "Widget", 0, {}, 80, 30);
  AddWidget<widgets::UIWidget>(Child(tableObject, "Second"), "Widget", 0, {}, 60, 45);
  PublishCom("tbl", tableObject, 35);
  EXPECT_EQ(Eval("Tb.GetHeight(tbl)"), "45") << "the two widgets lie on each other before the layout";
  Run("Tb.Reposition(tbl)");
  EXPECT_EQ(Eval("Tb.GetHeight(tbl)"), "75");
}

TEST_F(ContainerFacadesTest, MoveEventRegistersUnderMoveAndAGridKeyedOtherwiseNeverCallsIt) {
  widgets::UIPanel* panel = AddPanel(scene_.root, "View", 0);
  panel->set_clipping(widgets::UIPanel::Clipping::SoftClip);
  panel->gameObject()->AddComponent<widgets::UIScrollView>();
  engine::GameObject* gridObject = Child(panel->gameObject(), "Grid");
  auto* grid = gridObject->AddComponent<Vesk::WrapGrid>();
  AddWidget<widgets::UIWidget>(gridObject, "Item", 0);
  PublishCom("wrap", gridObject, 10);
  PublishCom("panel", panel->gameObject(), 0);
  // The second registration replaces the first, so just "moved" is logged, and InitGrid alone is
  // enough to raise the event.
  Run("W.MoveEvent(wrap, function() log('first') end) W.MoveEvent(wrap, function() log('moved') end)"
      " W.SetOffet(wrap, 40) W.InitGrid(wrap)");
  EXPECT_EQ(grid->Offset, 40.0f);
  EXPECT_EQ(Heard(), "moved");
  // Shifting the clip offset scrolls the panel and raises the event again. Heard returns what was
  // logged since its previous call, so each expectation covers the step before it.
  Run("P.SetClipOffset(panel, Vector2.New(0, 10))");
  EXPECT_EQ(Heard(), "moved");

  // MoveEvent registers under "move" while the grid looks up its own key, so with "scroll"
  // InitGrid finds no handler. The closing nil registration replaces the "never" handler, and the
  // silence after the key is restored is therefore due to the nil function.
  grid->key = "scroll";
  Run("W.MoveEvent(wrap, function() log('never') end) W.InitGrid(wrap) W.MoveEvent(wrap, nil)");
  EXPECT_EQ(Heard(), "");
  grid->key = "move";
  Run("W.InitGrid(wrap)");
  EXPECT_EQ(Heard(), "") << "a nil function calls nothing";
}

TEST_F(ContainerFacadesTest, CleanWidgetClearsLuaHandlersAndDestroysByTheKeepRules) {
  // Screen (cleaner) > Layout (listed) > Button (listed, Lua click), Generated
  //                  > Inner (cleaner, empty list) > InnerButton (inactive, Lua click), InnerGenerated
  engine::GameObject* screen = Child(scene_.root, "Screen");
  auto* outer = screen->AddComponent<Vesk::WidgetsClean>();
  engine::GameObject* layout = Child(screen, "Layout");
  widgets::UIWidget* button = AddWidget<widgets::UIWidget>(layout, "Button", 0);
  // Listed transforms are the ones kept: Layout and Button survive the cleaning, while Generated
  // is left out and gets destroyed.
  outer->node_list = {layout->transform(), button->transform()};
  Clickable(button);
  Child(layout, "Generated");
  engine::GameObject* inner = Child(screen, "Inner");
  inner->AddComponent<Vesk::WidgetsClean>();
  engine::GameObject* innerButton = Child(inner, "InnerButton");
  innerButton->SetActive(false);
  Child(inner, "InnerGenerated");
  PublishCom("outer", screen, 41);
  PublishCom("inner", inner, 41);
  button->gameObject()->AddComponent<Vesk::LuaUIEventFuncs>();
  innerButton->AddComponent<Vesk::LuaUIEventFuncs>();
  PublishCom("events", button->gameObject(), 12);
  PublishCom("innerEvents", innerButton, 12);
  // Registers the same click handler on both handles. It is kept as text because the handlers have
  // to be registered again after the first cleaning.
  const char* registering =
      "for _, h in ipairs({events, innerEvents}) do F.SetNeedClick(h, 1)"
      " F.RegisterLuaEvent(h, function() log('click') end, nil, nil) end";
  Run(registering);
  Swipe({0, 0}, {});
  EXPECT_EQ(Heard(), "click");

  // Cleaning the outer screen also reaches the handlers inside the nested cleaner, but not that
  // cleaner's objects. Generated can no longer be found straight away, without a frame step.
  Run("WC.CleanWidget(outer)");
  Swipe({0, 0}, {});
  EXPECT_EQ(Heard(), "") << "the handlers went";
  EXPECT_TRUE(UIEventListener::Get(innerButton)->onClick.Empty()) << "inactive ones too";
  EXPECT_EQ(screen->transform()->Find("Layout/Generated"), nullptr);
  EXPECT_NE(screen->transform()->Find("Layout/Button"), nullptr);
  EXPECT_NE(screen->transform()->Find("Inner/InnerGenerated"), nullptr) << "a nested cleaner's subtree stays";

  // The outer cleaning removed both handlers. Without registering them again, the inner one would
  // be empty before the inner cleaner had run, and the check would prove nothing.
  Run(registering);
  Run("WC.CleanWidget(inner)");
  // Steps a frame first, so that an object whose destruction was put off to the end of the frame
  // would be missing by the time of the check.
  engine::Engine::Instance().Step(0.02);
  EXPECT_NE(screen->transform()->Find("Inner/InnerGenerated"), nullptr) << "an empty list destroys nothing";
  EXPECT_TRUE(UIEventListener::Get(innerButton)->onClick.Empty());
  EXPECT_FALSE(UIEventListener::Get(button->gameObject())->onClick.Empty()) << "outside the inner cleaner";
  EXPECT_NE(ErrorOf("WC.CleanWidget(eventsObj)").find("WidgetsCleanToLua::CleanWidget error!"),
            std::string::npos);
}

}  // namespace
