// Widget geometry: sizes, pivots and corners, anchors following their targets, pixel-perfect sizes,
// fill amounts and the labels' overflow.
#include "widgets/ui_widget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/assets/texture2d.h"
#include "widgets/ui_label.h"
#include "widgets/ui_scene_fixture.h"
#include "widgets/ui_sprite.h"
#include "widgets/ui_texture.h"

namespace widgets {
namespace {

using namespace widgets_testing;

class UIWidgetTest : public widgets_testing::UISceneTest {
 protected:
  // left, bottom, right, top of the widget's rectangle in its parent's space.
  static engine::Vector4 Edges(const UIWidget& widget) {
    // Corner 0 is the bottom left and corner 2 the top right. Adding just the position is enough
    // because the widgets in these tests are neither rotated nor scaled.
    const auto corners = widget.localCorners();
    const engine::Vector3 at = widget.transform()->localPosition();
    return {at.x + corners[0].x, at.y + corners[0].y, at.x + corners[2].x, at.y + corners[2].y};
  }
};

TEST_F(UIWidgetTest, SizesAreWholePixelsOfAtLeastTwoAndPivotsPlaceTheCorners) {
  auto* widget = AddWidget<UIWidget>(root, "Widget", 0, {}, 40, 20);
  // A size below 2 is raised to 2 on each axis separately, negative values included.
  widget->SetDimensions(1, -5);
  EXPECT_EQ(widget->width(), 2);
  EXPECT_EQ(widget->height(), 2);
  widget->SetDimensions(40, 20);
  // Pivots 1 to 9 run row by row from the top left, and the pivot point lies at the origin. With
  // pivot 3, the top right, a 40 by 20 widget spans x from -40 to 0 and y from -20 to 0.
  const std::pair<int32_t, engine::Vector4> pivots[] = {
      {1, {0, -20, 40, 0}},    {2, {-20, -20, 20, 0}}, {3, {-40, -20, 0, 0}}, {4, {0, -10, 40, 10}},
      {5, {-20, -10, 20, 10}}, {6, {-40, -10, 0, 10}}, {7, {0, 0, 40, 20}},   {8, {-20, 0, 20, 20}},
      {9, {-40, 0, 0, 20}},    {0, {0, -20, 40, 0}},   {12, {0, -20, 40, 0}},  // other numbers: kept, laid
                                                                               // out as top-left
  };
  for (const auto& [pivot, edges] : pivots) {
    widget->set_pivot(pivot);
    EXPECT_EQ(widget->pivot(), pivot);
    EXPECT_EQ(Edges(*widget), edges) << "pivot " << pivot;
  }
  widget->transform()->set_localPosition({100, 50, 0});
  // The pivot is still 12 from the last case and laid out as top left, so the top right corner is
  // 40 to the right of the position, at the same height.
  EXPECT_EQ(widget->worldCorners()[2], root->transform()->TransformPoint({140, 50, 0}));
}

TEST_F(UIWidgetTest, FinalAlphaMultipliesThePanelsAbove) {
  UIPanel* outer = AddPanel(root, "Outer", 0);
  UIPanel* inner = AddPanel(outer->gameObject(), "Inner", 0);
  auto* widget = AddWidget<UIWidget>(inner->gameObject(), "Widget", 0);
  outer->set_alpha(0.5f);
  inner->set_alpha(0.5f);
  widget->set_alpha(0.8f);
  // 0.5 * 0.5 * 0.8 = 0.2: both nested panels count, though the widget itself belongs to the
  // nearest one.
  EXPECT_FLOAT_EQ(widget->finalAlpha(), 0.2f);
  EXPECT_EQ(widget->panel(), inner);
}

TEST_F(UIWidgetTest, AnchorsFollowAMovingAndResizingTarget) {
  auto* target = AddWidget<UIWidget>(root, "Target", 0, {0, 0, 0}, 200, 100);
  auto* follower = AddWidget<UIWidget>(root, "Follower", 0);
  // The offsets go left, bottom, right, top, each added to the same edge of the target. The target
  // spans -100 to 100 across, so the follower gets -90 to 90 without waiting for a step.
  follower->SetAnchor(target->transform(), 10, 5, -10, -5);
  EXPECT_EQ(Edges(*follower), engine::Vector4(-90, -45, 90, 45)) << "placed at once";
  EXPECT_EQ(follower->width(), 180);

  target->transform()->set_localPosition({50, 20, 0});
  target->SetDimensions(300, 200);
  Step();
  // The target now spans -100 to 200 across and -80 to 120 up, and the same offsets apply. A later
  // change of the target is followed on the next step.
  EXPECT_EQ(Edges(*follower), engine::Vector4(-90, -75, 190, 115));

  // One side alone: the top follows the target's middle; the other sides stay free where they are.
  follower->SetAnchor(nullptr);
  // Relative 0.5 picks the target's middle, at y = 0 after the move, and 4 is added to it. The
  // bottom stays at -75, so the follower's height changes rather than its place.
  follower->SetAnchor(AnchorSide::Top, target->transform(), 0.5f, 4);
  target->transform()->set_localPosition({50, 0, 0});
  Step();
  EXPECT_EQ(Edges(*follower), engine::Vector4(-90, -75, 190, 4));
  EXPECT_FALSE(follower->anchor(AnchorSide::Left).target);
}

TEST_F(UIWidgetTest, SettingAllFourTargetsKeepsEachSidesRelativeAndAbsoluteValues) {
  auto* follower = AddWidget<UIWidget>(root, "Follower", 0);
  EXPECT_EQ(follower->anchor(AnchorSide::Left).relative, 0.0f);
  EXPECT_EQ(follower->anchor(AnchorSide::Right).relative, 1.0f);
  EXPECT_EQ(follower->anchor(AnchorSide::Top).relative, 1.0f);
  // Without a widget the target's edges are its position; a panel's are its clip region.
  engine::GameObject* point = Child(root, "Point", {30, 40, 0});
  // Relative and absolute values can be stored with no target. The call below sets just the
  // targets, so the -20 has to survive it.
  follower->SetAnchor(AnchorSide::Left, nullptr, 0.0f, -20);
  follower->SetAnchor(point->transform());
  // The point gives 30 for both sides across: 30 - 20 = 10 on the left and 30 on the right. Top
  // and bottom both fall on 40, and the minimum height of 2 spreads them to 39 and 41.
  EXPECT_EQ(Edges(*follower), engine::Vector4(10, 39, 30, 41)) << "at least 2 high, around the pivot";
  UIPanel* panel = AddPanel(root, "Panel", 0);
  panel->set_clipping(UIPanel::Clipping::SoftClip);
  // The region is given as centre and size, so its left edge is -200, and the stored -20 makes
  // that -220.
  panel->set_baseClipRegion({0, 0, 400, 300});
  follower->SetAnchor(panel->transform());
  EXPECT_EQ(Edges(*follower), engine::Vector4(-220, -150, 200, 150));
  EXPECT_EQ(follower->anchor(AnchorSide::Left).absolute, -20);
}

TEST_F(UIWidgetTest, AnchoredTargetsArePlacedFirstAndACycleStops) {
  auto* base = AddWidget<UIWidget>(root, "Base", 0, {}, 100, 100);
  auto* middle = AddWidget<UIWidget>(root, "Middle", 0);
  auto* top = AddWidget<UIWidget>(root, "Top", 0);
  // Top is anchored before middle has an anchor of its own, so the order of these calls does not
  // match the order needed for placing.
  top->SetAnchor(middle->transform(), 1, 1, -1, -1);
  middle->SetAnchor(base->transform(), 10, 10, -10, -10);
  base->SetDimensions(200, 200);
  Step();
  // Base is 200, middle 200 - 20 = 180 and top 180 - 2 = 178. Had top been placed first, it would
  // have read the middle's earlier width of 80 and come out at 78.
  EXPECT_EQ(top->width(), 178) << "middle (180) was placed before top read it";
  // This closes the loop base, top, middle, base. Inside it no sizes are defined, so the test asks
  // just that the steps return and that the minimum size holds.
  base->SetAnchor(top->transform(), 0, 0, 0, 0);
  Step();
  Step();
  EXPECT_GE(base->width(), 2);
}

TEST_F(UIWidgetTest, PixelPerfectSizesComeFromWhatTheWidgetShows) {
  auto atlas = std::make_shared<UIAtlas>(
      nullptr, std::vector<UISpriteData>{{"button", 0, 0, 60, 30, 0, 0, 0, 0, 2, 3, 4, 5}});
  auto* sprite = AddWidget<UISprite>(root, "Sprite", 0);
  sprite->MakePixelPerfect();
  EXPECT_EQ(sprite->width(), 100) << "no sprite: unchanged";
  sprite->set_atlas(atlas);
  sprite->set_spriteName("button");
  sprite->MakePixelPerfect();
  // The last four numbers of the sprite's data are added to its size: 60 + 2 + 4 = 66 across and
  // 30 + 3 + 5 = 38 up.
  EXPECT_EQ(sprite->width(), 66);
  EXPECT_EQ(sprite->height(), 38);

  auto texture = std::make_shared<engine::Texture2D>(64, 32);
  auto* picture = AddWidget<UITexture>(root, "Texture", 0);
  picture->set_mainTexture(texture);
  picture->set_uvRect({0, 0, 0.5f, 0.25f});
  picture->MakePixelPerfect();
  // The shown part of the texture counts, not the whole: 64 * 0.5 = 32 and 32 * 0.25 = 8.
  EXPECT_EQ(picture->width(), 32);
  EXPECT_EQ(picture->height(), 8);

  auto* label = AddWidget<UILabel>(root, "Label", 0);
  label->set_fontSize(20);
  label->set_text("abcd");
  label->MakePixelPerfect();
  EXPECT_EQ(label->width(), 40);
  EXPECT_EQ(label->height(), 20);
}

TEST_F(UIWidgetTest, FillAmountsStayWithinZeroToOne) {
  auto* sprite = AddWidget<UISprite>(root, "Sprite", 0);
  const std::pair<float, float> cases[] = {
      {0.25f, 0.25f}, {1.5f, 1.0f}, {-2.0f, 0.0f}, {std::numeric_limits<float>::infinity(), 1.0f}};
  for (const auto& [given, kept] : cases) {
    sprite->set_fillAmount(given);
    EXPECT_EQ(sprite->fillAmount(), kept) << given;
  }
  sprite->set_fillAmount(std::nanf(""));
  // The infinity case left the amount at 1, and NaN has to keep that value. NaN compares false
  // with everything, so a plain clamp cannot be relied on to catch it.
  EXPECT_EQ(sprite->fillAmount(), 1.0f) << "NaN changes nothing";
  sprite->set_type(42);
  EXPECT_EQ(sprite->type(), 42);
}

TEST_F(UIWidgetTest, LabelsResizeByTheirOverflow) {
  auto* label = AddWidget<UILabel>(root, "Label", 0, {}, 35, 30);
  label->set_fontSize(20);
  label->set_spacingY(4);
  label->set_text("aa bb");
  EXPECT_EQ(label->WrapText(), "aa\nbb");
  // Two lines of two narrow characters: 20 wide and 20 + 4 + 20 = 44 high.
  EXPECT_EQ(label->printedSize(), engine::Vector2(20, 44));
  EXPECT_EQ(label->height(), 30) << "clamp keeps the size";
  label->set_overflowMethod(UILabel::Overflow::ResizeHeight);
  // Here the width stays the wrapping limit and the height follows the text. The resize happens
  // inside the setter, as no step runs in this test.
  EXPECT_EQ(label->width(), 35);
  EXPECT_EQ(label->height(), 44);
  label->set_overflowMethod(UILabel::Overflow::ResizeFreely);
  EXPECT_EQ(label->WrapText(), "aa bb") << "never wraps";
  // Without wrapping, the five characters take 50 on one line.
  EXPECT_EQ(label->width(), 50);
  EXPECT_EQ(label->height(), 20);
  label->set_text("a");
  EXPECT_EQ(label->width(), 10);
  label->set_text("");
  // Empty text prints nothing, yet the widget keeps its minimum size of 2.
  EXPECT_EQ(label->width(), 2);
}

}  // namespace
}  // namespace widgets
