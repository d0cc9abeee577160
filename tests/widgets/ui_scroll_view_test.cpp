// Scroll views over injected touches: drags through drag-scroll views, momentum on unscaled time,
// springing back, resetting, centring on a child, and the spring panel they all move with.
#include "widgets/ui_scroll_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "widgets/ui_center_on_child.h"
#include "widgets/ui_scene_fixture.h"
#include "widgets/ui_spring_panel.h"

namespace widgets {
namespace {

using namespace widgets_testing;
using engine::TouchPhase;

// This must equal the frame time that TouchFrame steps with, since the momentum and spring figures
// below mix frames from both.
constexpr float kFrame = 0.02f;

// A vertical view clipping (0, 0, 400, 400) over ten items 400 x 100, the first at y = 150: the
// content spans y = -800 to 200, its top on the clip region's top.
class UIScrollViewTest : public UISceneTest {
 protected:
  // The base SetUp has to run first because it creates the root. The items are children of the
  // panel's object, so moving the panel moves them all, and their colliders are what the injected
  // touches hit.
  void SetUp() override {
    UISceneTest::SetUp();
    panel = AddPanel(root, "View", 1);
    panel->set_clipping(UIPanel::Clipping::SoftClip);
    panel->set_baseClipRegion({0, 0, 400, 400});
    view = panel->gameObject()->AddComponent<UIScrollView>();
    view->movement = UIScrollView::Movement::Vertical;
    view->onDragStarted = [this] { heard.push_back("started"); };
    view->onDragFinished = [this] { heard.push_back("finished"); };
    for (int i = 0; i < 10; ++i) {
      UIWidget* item = AddWidget<UIWidget>(panel->gameObject(), "Item" + std::to_string(i), 1,
                                           {0.0f, 150.0f - 100.0f * static_cast<float>(i), 0.0f}, 400, 100);
      Clickable(item);
      item->gameObject()->AddComponent<UIDragScrollView>();
      items.push_back(item);
    }
    engine::Engine::Instance().Step(kFrame);  // the drag-scroll views find the view
  }
  float Y() const { return panel->transform()->localPosition().y; }
  // Down at (0, 20), moving up by `moves` (the first 30 stays under the drag threshold), then held.
  static void DragUp(const std::vector<float>& moves) {
    // Moves are relative and add up: {30, 30, 40} ends at y = 120. The touch stays down, so a test
    // has to end it itself with Release, at the same y if the release should add no movement.
    float y = 20.0f;
    TouchFrame(TouchPhase::Began, 0, y);
    for (float move : moves) TouchFrame(TouchPhase::Moved, 0, y += move);
  }
  // The release also runs one engine frame, so momentum already moves the content once before this
  // returns.
  static void Release(float y) { TouchFrame(TouchPhase::Ended, 0, y); }

  UIPanel* panel = nullptr;
  UIScrollView* view = nullptr;
  std::vector<UIWidget*> items;
  std::vector<std::string> heard;
};

TEST_F(UIScrollViewTest, ADragMovesTheContentAlongItsMovementAndTheClipOffsetBack) {
  DragUp({30, 30, 40});
  EXPECT_EQ(heard, (std::vector<std::string>{"started"}));
  EXPECT_TRUE(view->isPressed());
  // The finger travelled 30 + 30 + 40 = 100, and the content has covered all of it: the stretch
  // below the drag threshold is not lost.
  EXPECT_NEAR(Y(), 100.0f, 1e-3);
  // The offset is the exact opposite of the movement, so the clip window stays where it is on
  // screen while the content slides under it.
  EXPECT_NEAR(panel->clipOffset().y, -100.0f, 1e-3);
  TouchFrame(TouchPhase::Moved, 50, 120);
  EXPECT_EQ(panel->transform()->localPosition().x, 0.0f) << "vertical views do not move sideways";

  // The effect is switched off while the drag is still held, so the speed gathered by the drag
  // must be discarded at the release.
  view->dragEffect = UIScrollView::DragEffect::None;
  Release(120);
  EXPECT_EQ(heard, (std::vector<std::string>{"started", "finished"}));
  engine::Engine::Instance().Step(kFrame);
  EXPECT_NEAR(Y(), 100.0f, 1e-3) << "no momentum without a drag effect";

  heard.clear();
  TouchFrame(TouchPhase::Began, 0, 20);
  Release(20);
  EXPECT_TRUE(heard.empty()) << "a press without a drag reports nothing";
}

TEST_F(UIScrollViewTest, MomentumDecaysOnUnscaledTimeUntilBelowAPixelASecond) {
  view->dragEffect = UIScrollView::DragEffect::Momentum;
  // With scaled time standing still, any movement after the release can come from unscaled time
  // alone.
  engine::Time::set_timeScale(0.0f);
  DragUp({30, 30, 40});
  Release(120);  // the last drag frame moved 40 pixels: 2000 a second
  // Damping is applied before the move: the release frame first decays 2000 by one frame and then
  // moves by the reduced speed times 0.02.
  float speed = 2000.0f * std::exp(-UIScrollView::kMomentumDamping * kFrame);
  float expected = 100.0f + speed * kFrame;
  EXPECT_NEAR(Y(), expected, 1e-2);
  int frames = 0;
  // The limit of 1000 frames keeps a momentum that does not die out from hanging the test; the
  // check after the loop reports that case.
  while (view->currentMomentum() != engine::Vector3::zero && frames < 1000) {
    engine::Engine::Instance().Step(kFrame);
    speed *= std::exp(-UIScrollView::kMomentumDamping * kFrame);
    // In the frame where the speed falls below one pixel a second, it is set to zero and adds no
    // movement, so the model skips that frame too.
    if (speed >= 1.0f) expected += speed * kFrame;
    ++frames;
  }
  EXPECT_NEAR(Y(), expected, 0.1);
  EXPECT_LT(frames, 1000);
  const float stopped = Y();
  engine::Engine::Instance().Step(kFrame);
  EXPECT_EQ(Y(), stopped);
}

TEST_F(UIScrollViewTest, ContentDraggedOutOfPlaceSpringsBackAfterTheRelease) {
  TouchFrame(TouchPhase::Began, 0, 20);
  // Dragging from 20 to -130 takes the content down by 150. Its top is then at 200 - 150 = 50,
  // which leaves a gap below the clip's top at 200.
  TouchFrame(TouchPhase::Moved, 0, -130);
  Release(-130);
  ASSERT_NEAR(Y(), -150.0f, 1e-3);
  auto* spring = panel->gameObject()->GetComponent<SpringPanel>();
  ASSERT_NE(spring, nullptr);
  EXPECT_TRUE(spring->enabled());
  EXPECT_EQ(spring->strength, UIScrollView::kSpringStrength);
  // The spring replaces the momentum; both at once would pull the panel in different directions.
  EXPECT_EQ(view->currentMomentum(), engine::Vector3::zero);

  engine::Engine::Instance().Step(kFrame);
  // The distance left shrinks by a factor of exp(-strength * time) per frame, so the result does
  // not depend on how the time is cut into frames.
  EXPECT_NEAR(Y(), -150.0f * std::exp(-UIScrollView::kSpringStrength * kFrame), 1e-2);
  for (int i = 0; i < 200 && spring->enabled(); ++i) engine::Engine::Instance().Step(kFrame);
  EXPECT_FALSE(spring->enabled());
  // The comparison is exact because the spring sets the target itself on arrival; pure decay would
  // only come near it.
  EXPECT_EQ(Y(), 0.0f);
  EXPECT_NEAR(panel->clipOffset().y, 0.0f, 1e-3);
}

TEST_F(UIScrollViewTest, APressReleasedFromCodeEndsTheDrag) {
  view->dragEffect = UIScrollView::DragEffect::None;
  DragUp({30, 30});
  // The touch is still down here. Its later movement and release must neither move the content nor
  // report a second finish.
  view->Press(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"started", "finished"}));
  const float y = Y();
  TouchFrame(TouchPhase::Moved, 0, 200);
  Release(200);
  EXPECT_EQ(Y(), y);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(UIScrollViewTest, ResetPositionAlignsTheContentTopAndDisableSpringStopsASpring) {
  items[0]->transform()->set_localPosition({0, 100, 0});  // the content's top is now at 150
  // The content is moved away and a spring is started, so that the reset has to undo an offset and
  // also stop a running spring.
  view->MoveRelative({0, 300, 0});
  SpringPanel::Begin(panel->gameObject(), {0, 50, 0}, 8.0f);
  view->ResetPosition();
  EXPECT_FALSE(panel->gameObject()->GetComponent<SpringPanel>()->enabled());
  // The clip's top is at 200 and the content's at 150, so the panel has to move up by 50.
  EXPECT_NEAR(Y(), 50.0f, 1e-3);
  EXPECT_NEAR(panel->clipOffset().y, -50.0f, 1e-3);
  EXPECT_NEAR(panel->finalClipRegion().y + 200.0f, view->bounds().max().y, 1e-3);

  view->movement = UIScrollView::Movement::Horizontal;
  view->ResetPosition();
  EXPECT_NEAR(panel->transform()->localPosition().x, 0.0f, 1e-3)
      << "the content's left already is the clip's";

  // The spring aims at 0 while the panel stands at 50, so one frame of a spring left running would
  // show in Y.
  SpringPanel::Begin(panel->gameObject(), {0, 0, 0}, 8.0f);
  view->DisableSpring();
  engine::Engine::Instance().Step(kFrame);
  EXPECT_NEAR(Y(), 50.0f, 1e-3);
}

TEST_F(UIScrollViewTest, CentringOnAChildSpringsItToTheClipCentreThenNotifies) {
  auto* centring = items[0]->gameObject()->AddComponent<UICenterOnChild>();
  int finished = 0;
  centring->onFinished = [&] { ++finished; };
  centring->CenterOn(*items[4]->transform());
  auto* spring = panel->gameObject()->GetComponent<SpringPanel>();
  ASSERT_NE(spring, nullptr);
  EXPECT_EQ(spring->strength, UICenterOnChild::kSpringStrength);
  // Item 4 lies at 150 - 400 = -250 and the clip centre at 0, so the panel has to rise by 250.
  EXPECT_EQ(spring->target, engine::Vector3(0, 250, 0));
  for (int i = 0; i < 300 && spring->enabled(); ++i) engine::Engine::Instance().Step(kFrame);
  EXPECT_EQ(finished, 1);
  EXPECT_NEAR(panel->finalClipRegion().y, items[4]->transform()->localPosition().y, 1e-3);

  auto* lonely = Child(root, "Lonely")->AddComponent<UICenterOnChild>();
  lonely->CenterOn(*items[1]->transform());
  // The spring had already switched itself off on arrival; the call must not start it again.
  EXPECT_FALSE(spring->enabled()) << "without a scroll view above it nothing moves";
}

TEST_F(UIScrollViewTest, SpringPanelsSnapNotifyAndRefuseWhatWouldRunAway) {
  engine::GameObject* object = panel->gameObject();
  EXPECT_THROW(SpringPanel::Begin(nullptr, {}, 1.0f), std::invalid_argument);
  EXPECT_THROW(SpringPanel::Begin(object, {NAN, 0, 0}, 1.0f), std::invalid_argument);
  EXPECT_THROW(SpringPanel::Begin(object, {}, INFINITY), std::invalid_argument);
  EXPECT_THROW(SpringPanel::Begin(object, {}, -1.0f), std::invalid_argument);
  // Arguments are checked before anything is added, so a refused call leaves the object without a
  // spring.
  EXPECT_EQ(object->GetComponent<SpringPanel>(), nullptr);

  SpringPanel* first = SpringPanel::Begin(object, {0, 10, 0}, 10.0f);
  int stale = 0;
  int finished = 0;
  first->onFinished = [&] { ++stale; };
  // The second Begin reuses the component and takes effect before any frame has run, so the first
  // target of 10 never moves the panel. The new target is close enough to be reached by a snap in
  // one frame: decay alone would cover just 1 - exp(-0.2), about 18 percent of the way.
  SpringPanel* spring = SpringPanel::Begin(object, {0, 0.005f, 0}, 10.0f);
  EXPECT_EQ(spring, first);
  EXPECT_FALSE(spring->onFinished) << "Begin clears the finished callback";
  spring->onFinished = [&] { ++finished; };
  engine::Engine::Instance().Step(kFrame);
  EXPECT_FALSE(spring->enabled());
  EXPECT_EQ(Y(), 0.005f);
  EXPECT_NEAR(panel->clipOffset().y, -0.005f, 1e-6);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(stale, 0);
}

}  // namespace
}  // namespace widgets
