// The recycling grid over a vertical view clipping (0, 0, 400, 400) with the grid at its origin, so an
// item's distance along the list is its own y: it is shown while -300 + clip offset < y < 300 + clip
// offset (the clip region's edges and an Offset of 100). The view stands on an unscaled stage, so the
// edges are exact; the UI camera still sees it.
#include "ui/wrap_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widgets/ui_scene_fixture.h"
#include "widgets/ui_scroll_view.h"

namespace Vesk {
namespace {

using namespace widgets_testing;

class WrapGridTest : public UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    panel = AddPanel(engine::GameObject::Create("Stage"), "View", 1);
    panel->set_clipping(widgets::UIPanel::Clipping::SoftClip);
    panel->set_baseClipRegion({0, 0, 400, 400});
    view = panel->gameObject()->AddComponent<widgets::UIScrollView>();
    view->movement = widgets::UIScrollView::Movement::Vertical;
    grid = Child(panel->gameObject(), "Grid")->AddComponent<WrapGrid>();
    grid->SetOnMove("move", [this] { ++moves; });
  }
  // Items named in list order, at the given heights; the first step starts the grid, which wraps.
  void Items(const std::vector<float>& ys) {
    for (size_t i = 0; i < ys.size(); ++i) {
      // Added in reverse so that only the names give the list order.
      const size_t index = ys.size() - 1 - i;
      widgets::UIWidget* item = AddWidget<widgets::UIWidget>(
          grid->gameObject(), "Item" + std::to_string(index), 1, {0, ys[index], 0}, 100, 100);
      Clickable(item);
    }
    engine::Engine::Instance().Step(0.02);
  }
  // The items shown, in list order, as their heights.
  std::string Shown() const {
    std::string text;
    for (int i = grid->transform()->childCount() - 1; i >= 0; --i) {
      const engine::Transform* item = grid->transform()->GetChild(i);
      if (!item->gameObject()->activeSelf()) continue;
      text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(item->localPosition().y));
    }
    return text;
  }
  void ScrollTo(float y) { panel->set_clipOffset({0, y}); }

  widgets::UIPanel* panel = nullptr;
  widgets::UIScrollView* view = nullptr;
  WrapGrid* grid = nullptr;
  int moves = 0;
};

TEST_F(WrapGridTest, ItemsWithinTheOffsetOfTheClipRegionAreShownTheOthersHidden) {
  Items({0, 100, -100, 250, 300, -300, -250});
  EXPECT_EQ(Shown(), "0 100 -100 250 -250");
  EXPECT_EQ(moves, 1);

  ScrollTo(-200);
  EXPECT_EQ(Shown(), "0 -100 -300 -250");
  EXPECT_EQ(moves, 2);
}

TEST_F(WrapGridTest, AShortListHidesItemsOnTheFirstWrapOnly) {
  Items({0, -100, -200, -300, -400});  // 500 high, less than the view and both offsets
  EXPECT_EQ(Shown(), "0 -100 -200");
  ScrollTo(200);
  EXPECT_EQ(Shown(), "0 -100 -200") << "shown items stay shown";
  ScrollTo(-300);
  EXPECT_EQ(Shown(), "0 -100 -200 -300 -400") << "hidden ones still come back";
}

TEST_F(WrapGridTest, TheLastShownItemStaysAndHidingTheLastFewReleasesTheDrag) {
  view->dragEffect = widgets::UIScrollView::DragEffect::Momentum;  // no spring back after the release
  view->Press(true);
  Items({1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700});
  EXPECT_EQ(Shown(), "1700");
  EXPECT_FALSE(view->isPressed());
  EXPECT_EQ(moves, 1) << "the move action runs after a walk that ended early";
}

TEST_F(WrapGridTest, AnItemUnderTheFingerKeepsItsStateWhileItIsPressed) {
  Items({0, 250, -250, -500, -750});
  EXPECT_EQ(Shown(), "0 250 -250");
  TouchFrame(engine::TouchPhase::Began, 0, 0);
  ScrollTo(-500);
  EXPECT_EQ(Shown(), "0 -250 -500 -750");
  TouchFrame(engine::TouchPhase::Ended, 0, 0);
  ScrollTo(-501);
  EXPECT_EQ(Shown(), "-250 -500 -750");
}

TEST_F(WrapGridTest, OnlyTheActionUnderTheKeyRunsAndWithoutAScrollViewNothingWraps) {
  grid->key = "scroll";
  int scrolls = 0;
  grid->SetOnMove("scroll", [&] { ++scrolls; });
  Items({0, 1000});
  EXPECT_EQ(moves, 0);
  EXPECT_EQ(scrolls, 1);

  engine::GameObject* bare = Child(root, "Bare");
  auto* unwrapped = Child(bare, "Grid")->AddComponent<WrapGrid>();
  AddWidget<widgets::UIWidget>(unwrapped->gameObject(), "Far", 0, {0, 5000, 0});
  AddWidget<widgets::UIWidget>(unwrapped->gameObject(), "Near", 0);
  engine::Engine::Instance().Step(0.02);
  EXPECT_TRUE(unwrapped->transform()->GetChild(0)->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Vesk
