// Grids and tables laying their children out, and the bounds of the widgets below a transform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "widgets/ui_grid.h"
#include "widgets/ui_scene_fixture.h"
#include "widgets/ui_table.h"
#include "widgets/ui_tools.h"
#include "widgets/ui_widget.h"

namespace widgets {
namespace {

using widgets_testing::Child;

// Lists the children in sibling order, not by place, so a layout that sorts shows up as shuffled
// positions. Coordinates are cut to whole numbers.
std::string Positions(const engine::GameObject* parent) {
  std::string text;
  const engine::Transform& node = *parent->transform();
  for (int i = 0; i < node.childCount(); ++i) {
    const engine::Vector3 p = node.GetChild(i)->localPosition();
    if (!text.empty()) text += " ";
    text += std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
  }
  return text;
}

class UILayoutTest : public engine_testing::EngineTest {
 protected:
  // A grid of cells 10 wide and 20 high, with children named as given (each at z = 5).
  UIGrid* Grid(const std::vector<std::string>& names) {
    auto* grid = engine::GameObject::Create("Grid")->AddComponent<UIGrid>();
    grid->cellWidth = 10.0f;
    grid->cellHeight = 20.0f;
    // Starting at 99,99 makes a child that the layout skipped easy to tell from one that was
    // placed.
    for (const std::string& name : names) Child(grid->gameObject(), name, {99, 99, 5});
    return grid;
  }
  // A child of the table holding a widget of the size, pivot centre, at `offset` from the child.
  static void Cell(UITable* table, int width, int height, engine::Vector3 offset = {}) {
    // The table moves the cell while the size comes from the widget below it. With an offset
    // between them, a layout that placed the cell's own origin would give wrong positions.
    engine::GameObject* cell = Child(table->gameObject(), "Cell");
    Child(cell, "Widget", offset)->AddComponent<UIWidget>()->SetDimensions(width, height);
  }
};

TEST_F(UILayoutTest, GridsFillLinesOfCellsInEitherArrangement) {
  struct Case {
    UIGrid::Arrangement arrangement;
    int32_t perLine;
    const char* expected;
  };
  // Lines run to the right or downwards, and y falls because rows go down. With two per line the
  // fifth child opens the third line, at 0,-40 or 20,0. Zero and negative limits both mean one
  // endless line.
  const Case cases[] = {
      {UIGrid::Arrangement::Horizontal, 0, "0,0 10,0 20,0 30,0 40,0"},
      {UIGrid::Arrangement::Horizontal, 2, "0,0 10,0 0,-20 10,-20 0,-40"},
      {UIGrid::Arrangement::Vertical, 2, "0,0 0,-20 10,0 10,-20 20,0"},
      {UIGrid::Arrangement::Vertical, -1, "0,0 0,-20 0,-40 0,-60 0,-80"},
  };
  for (const Case& c : cases) {
    UIGrid* grid = Grid({"a", "b", "c", "d", "e"});
    grid->arrangement = c.arrangement;
    grid->maxPerLine = c.perLine;
    grid->Reposition();
    EXPECT_EQ(Positions(grid->gameObject()), c.expected) << c.perLine;
    // The layout sets x and y only; the depth given to the child must survive.
    EXPECT_EQ(grid->transform()->GetChild(0)->localPosition().z, 5.0f);
  }
}

TEST_F(UILayoutTest, GridsSortByOrdinalNameAndLeaveInactiveChildrenWhereTheyAre) {
  UIGrid* grid = Grid({"b", "a", "B", "c"});
  grid->sorting = UIGrid::Sorting::Alphabetic;
  grid->transform()->GetChild(3)->gameObject()->SetActive(false);
  grid->Reposition();
  // In ordinal order capitals come first: B gets 0, a gets 10 and b gets 20. The inactive c takes
  // no cell and stays at 99,99.
  EXPECT_EQ(Positions(grid->gameObject()), "20,0 10,0 0,0 99,99");
  // Sorting doesn't reorder the siblings: B is still child 2 and b still child 0.
  EXPECT_TRUE(UIGrid::SortByName(grid->transform()->GetChild(2), grid->transform()->GetChild(0)));

  // Inactive children now take a cell too, so c gets the fourth one.
  grid->hideInactive = false;
  grid->Reposition();
  EXPECT_EQ(Positions(grid->gameObject()), "20,0 10,0 0,0 30,0");
}

TEST_F(UILayoutTest, ARemovedChildIsLeftOutOfTheLayoutButStaysAChild) {
  UIGrid* grid = Grid({"a", "b", "c"});
  engine::Transform* b = grid->transform()->GetChild(1);
  EXPECT_TRUE(grid->RemoveChild(b));
  // The removal lays out the rest at once: c moves up into b's cell while b keeps its old place.
  EXPECT_EQ(Positions(grid->gameObject()), "0,0 99,99 10,0");
  EXPECT_EQ(b->parent(), grid->transform());
  // The grid's own transform is not one of its children, so the call refuses it.
  EXPECT_FALSE(grid->RemoveChild(grid->transform()));

  // The flag asks for a layout in the next step, which then clears it. The removal isn't
  // remembered: b is still a child and gets its cell back.
  grid->repositionNow = true;
  Step();
  EXPECT_EQ(Positions(grid->gameObject()), "0,0 10,0 20,0");
  EXPECT_FALSE(grid->repositionNow);
}

TEST_F(UILayoutTest, TablesSizeColumnsAndRowsByTheirLargestCells) {
  auto* table = engine::GameObject::Create("Table")->AddComponent<UITable>();
  table->columns = 2;
  Cell(table, 40, 10);
  Cell(table, 20, 30, {5, 5, 0});
  Cell(table, 10, 20);
  table->Reposition();
  // Column widths 40 and 20, row heights 30 and 20; boxes top-left aligned in their cells.
  EXPECT_EQ(Positions(table->gameObject()), "20,-5 45,-20 5,-40");

  table->padding = {2, 3};
  table->cellAlignment = static_cast<int32_t>(Pivot::BottomRight);
  table->Reposition();
  // Padding applies on both sides, so the columns become 44 and 24 wide and the rows 36 and 26
  // high. The first box ends at 42,-33, which puts its centre at 22,-28.
  EXPECT_EQ(Positions(table->gameObject()), "22,-28 51,-23 37,-49");

  table->padding = {};
  table->cellAlignment = static_cast<int32_t>(Pivot::TopLeft);
  table->pivot = static_cast<int32_t>(Pivot::Center);
  table->direction = UITable::Direction::Up;
  table->Reposition();
  // The block of 60 x 50 is centred on the origin, rows going up.
  EXPECT_EQ(Positions(table->gameObject()), "-10,0 15,-15 -25,15");
  EXPECT_EQ(CalculateRelativeWidgetBounds(*table->transform(), *table->transform()).size(),
            engine::Vector3(60, 50, 0));
}

TEST_F(UILayoutTest, BoundsTakeTheEnabledWidgetsOnActiveObjectsInTheGivenSpace) {
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  // Moves the holder off the origin so that the choice of space makes a difference below.
  holder->transform()->set_localPosition({100, 0, 0});
  // With no widget below, the result is an empty default box, not a failure.
  EXPECT_EQ(CalculateRelativeWidgetBounds(*holder->transform(), *holder->transform()), engine::Bounds());
  Child(holder, "A", {10, 0, 0})->AddComponent<UIWidget>()->SetDimensions(20, 40);
  // This and the hidden object lie far out on either side, so counting either by mistake would
  // stretch the box visibly.
  Child(holder, "Off", {500, 0, 0})->AddComponent<UIWidget>()->set_enabled(false);
  engine::GameObject* hidden = Child(holder, "Hidden", {-500, 0, 0});
  hidden->AddComponent<UIWidget>();
  hidden->SetActive(false);
  const engine::Bounds local = CalculateRelativeWidgetBounds(*holder->transform(), *holder->transform());
  EXPECT_EQ(local.min(), engine::Vector3(0, -20, 0));
  EXPECT_EQ(local.max(), engine::Vector3(20, 20, 0));
  engine::GameObject* other = engine::GameObject::Create("Other");
  // The first transform gives the space and the second the widgets: the holder's 100 plus the
  // local centre of 10 makes 110.
  EXPECT_EQ(CalculateRelativeWidgetBounds(*other->transform(), *holder->transform()).center,
            engine::Vector3(110, 0, 0));

  ActivateHierarchy(*holder);
  EXPECT_TRUE(hidden->activeSelf());
}

}  // namespace
}  // namespace widgets
