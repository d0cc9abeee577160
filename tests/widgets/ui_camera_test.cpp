// The widget package's event system over injected touches and the mouse: which collider a point hits,
// and the press, drag and click events the hit object hears.
#include "widgets/ui_camera.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "widgets/ui_event_receiver.h"
#include "widgets/ui_scene_fixture.h"

namespace {

// One list shared by all recorders and probes. Being static it outlives a test, so the fixture
// must empty it before each one.
std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

// Notes every event its object hears, with the touch being handled.
class EventRecorder : public engine::Behaviour, public widgets::UIEventReceiver {
  ENGINE_OBJECT(EventRecorder, engine::Behaviour)

 public:
  void OnPress(bool pressed) override { Note(pressed ? "press" : "release"); }
  void OnClick() override { Note("click"); }
  void OnDrag(engine::Vector2 delta) override {
    // The delta is cut to whole numbers, so a fraction in the pointer conversion doesn't show in
    // the expected text.
    Note("drag " + std::to_string(int(delta.x)) + "," + std::to_string(int(delta.y)));
  }

 private:
  // The suffix is added when no current touch is set during an event. As the tests compare whole
  // strings, a dispatch without its touch fails them.
  void Note(const std::string& what) {
    const widgets::UICamera::Touch* touch = widgets::UICamera::currentTouch();
    Heard().push_back(gameObject()->name() + " " + what + (touch ? "" : " (no touch)"));
  }
};

// Fails at every press.
class ThrowingReceiver : public engine::Behaviour, public widgets::UIEventReceiver {
  ENGINE_OBJECT(ThrowingReceiver, engine::Behaviour)

 public:
  void OnPress(bool) override { throw std::runtime_error("receiver broke"); }
};

// Notes in its update what the event system's hovered object is.
class HoverProbe : public engine::Behaviour {
  ENGINE_OBJECT(HoverProbe, engine::Behaviour)

 protected:
  // Records what another component's update would read in the same frame, which depends on when
  // the event system refreshes its hover.
  void Update() override {
    engine::GameObject* hovered = widgets::UICamera::hoveredObject();
    Heard().push_back(hovered ? hovered->name() : "nothing");
  }
};

}  // namespace

ENGINE_DEFINE_TYPE(EventRecorder, "Testing.EventRecorder")
ENGINE_DEFINE_TYPE(ThrowingReceiver, "Testing.ThrowingReceiver")
ENGINE_DEFINE_TYPE(HoverProbe, "Testing.HoverProbe")

namespace widgets {
namespace {

using namespace widgets_testing;

// Adds recording buttons and a named hit test to the shared UI scene. Points are given about the
// scene's centre and go through Screen before they reach the input or the raycast.
class UICameraTest : public widgets_testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    Heard().clear();
  }
  // A clickable widget that records its events.
  UIWidget* Button(engine::GameObject* parent, const std::string& name, int32_t depth,
                   engine::Vector3 at = {}, int32_t size = 100) {
    // The recorder sits on the object that has the collider, since events go to the object hit.
    UIWidget* widget = AddWidget<UIWidget>(parent, name, depth, at, size, size);
    Clickable(widget);
    widget->gameObject()->AddComponent<EventRecorder>();
    return widget;
  }
  static std::string HitAt(float x, float y) {
    engine::GameObject* hit = UICamera::Raycast(Screen(x, y));
    return hit ? hit->name() : "nothing";
  }
};

// Along x, "Back high" covers -150 to 150, "Front low" -20 to 80 and "Front mid" -80 to 20. At 0
// all three overlap: panel depth 1 beats 0 despite the widget depth of 50, then widget depth 2
// beats 1.
TEST_F(UICameraTest, TheDeepestPanelWinsThenTheDeepestWidget) {
  UIPanel* back = AddPanel(root, "Back", 0);
  UIPanel* front = AddPanel(root, "Front", 1);
  Button(back->gameObject(), "Back high", 50, {}, 300);
  Button(front->gameObject(), "Front low", 1, {30, 0, 0});
  Button(front->gameObject(), "Front mid", 2, {-30, 0, 0});
  EXPECT_EQ(HitAt(0, 0), "Front mid");
  EXPECT_EQ(HitAt(40, 0), "Front low");
  EXPECT_EQ(HitAt(-45, 0), "Front mid");
  EXPECT_EQ(HitAt(-120, 0), "Back high") << "only the back one reaches that far";
  EXPECT_EQ(HitAt(400, 0), "nothing");
  // The panel's depth counts at the time of the raycast, so lowering it below the back panel's 0
  // reverses the result at once.
  front->depth = -1;
  EXPECT_EQ(HitAt(0, 0), "Back high");

  // A collider without a widget of its own takes the deepest widget below it.
  engine::GameObject* group = Child(front->gameObject(), "Group", {0, 200, 0});
  // The group has a collider but no widget, while "Inside" has a widget but no collider; the hit
  // therefore ranks with depth 7 and still reports "Group".
  group->AddComponent<engine::BoxCollider>()->size = {100, 100, 0};
  AddWidget<UIWidget>(group, "Inside", 7);
  AddWidget<UIWidget>(back->gameObject(), "Plain", 60, {0, 200, 0});
  Clickable(back->gameObject()->transform()->Find("Plain")->gameObject()->GetComponent<UIWidget>());
  // Puts the front panel above again. By widget depth alone "Plain" would win with 60 against 7,
  // so "Group" shows that the panel is compared first.
  front->depth = 1;
  EXPECT_EQ(HitAt(0, 200), "Group");
  EXPECT_EQ(UICamera::currentCamera(), uiCamera);
}

// Each obstacle is undone before the next is tried, so each miss has a single cause.
TEST_F(UICameraTest, DisabledCollidersInactiveObjectsAndOtherLayersAreNotHit) {
  UIWidget* button = Button(root, "Button", 0);
  auto* collider = button->gameObject()->GetComponent<engine::BoxCollider>();
  collider->enabled = false;
  EXPECT_EQ(HitAt(0, 0), "nothing");
  collider->enabled = true;
  button->gameObject()->set_layer(9);
  // Bit 5 alone leaves out layer 9. The event mask and the camera's culling mask each suffice to
  // block the hit; -1 sets every bit and lets all layers through.
  uiCamera->eventReceiverMask = 1 << 5;
  EXPECT_EQ(HitAt(0, 0), "nothing");
  uiCamera->eventReceiverMask = -1;
  uiCamera->GetComponent<engine::Camera>()->cullingMask = 1 << 5;
  EXPECT_EQ(HitAt(0, 0), "nothing");
  uiCamera->GetComponent<engine::Camera>()->cullingMask = -1;
  // The button is still on layer 9 here, so this hit proves that the masks caused the misses
  // above.
  EXPECT_EQ(HitAt(0, 0), "Button");
  button->gameObject()->SetActive(false);
  EXPECT_EQ(HitAt(0, 0), "nothing");
}

TEST_F(UICameraTest, ATapPressesReleasesAndClicks) {
  Button(root, "Button", 0);
  TouchFrame(engine::TouchPhase::Began, 10, 10);
  EXPECT_EQ(UICamera::GetPressed(1)->name(), "Button");
  TouchFrame(engine::TouchPhase::Stationary, 10, 10);
  // The release is 2 units from the press, too little for a drag, so the click follows the
  // release.
  TouchFrame(engine::TouchPhase::Ended, 12, 10);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"Button press", "Button release", "Button click"}));
  EXPECT_EQ(UICamera::GetPressed(1), nullptr);
  EXPECT_EQ(UICamera::currentTouch(), nullptr) << "none outside the dispatch";
}

TEST_F(UICameraTest, DragsPastTheThresholdCarryTheirMovementAndPreventTheClick) {
  Button(root, "Button", 0);
  // The step to 20 stays below the threshold and sends nothing. At 45,5 the drag begins with the
  // whole way from the press, the next step adds 15,0, and the repeated point sends no event.
  // Having dragged, the release brings no click.
  Swipe({0, 0}, {{20, 0}, {45, 5}, {60, 5}, {60, 5}});
  EXPECT_EQ(Heard(), (std::vector<std::string>{"Button press", "Button drag 45,5", "Button drag 15,0",
                                               "Button release"}))
      << "the first drag carries all since the press";
}

TEST_F(UICameraTest, AReleaseElsewhereOrACancelDoesNotClick) {
  Button(root, "Left", 0, {-100, 0, 0});
  Button(root, "Right", 0, {100, 0, 0});
  // Keeps the 200 units between the buttons from counting as a drag, so the missing click comes
  // only from releasing over another object.
  uiCamera->touchDragThreshold = 500;
  Swipe({-100, 0}, {{100, 0}});
  EXPECT_EQ(Heard(), (std::vector<std::string>{"Left press", "Left release"}));
  Heard().clear();
  TouchFrame(engine::TouchPhase::Began, 100, 0);
  // A cancel still releases the object, so it isn't left pressed, but gives no click even though
  // the touch is still over it.
  TouchFrame(engine::TouchPhase::Canceled, 100, 0);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"Right press", "Right release"}));
}

TEST_F(UICameraTest, TheHoverIsTestedAgainWhenThePointerMovesAndDroppedWhenItsObjectGoes) {
  UIWidget* button = Button(root, "Button", 0);
  engine::Input::SetMousePosition({Screen(5, 5).x, Screen(5, 5).y, 0});
  Step();
  ASSERT_EQ(UICamera::hoveredObject(), button->gameObject());
  // The pointer stays put here: losing the hovered object must clear the hover without any
  // movement.
  button->gameObject()->SetActive(false);
  Step();
  EXPECT_EQ(UICamera::hoveredObject(), nullptr);
  button->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(UICamera::hoveredObject(), nullptr) << "a still pointer is not tested again";
  // One unit of movement is enough to have the hover tested again.
  engine::Input::SetMousePosition({Screen(6, 5).x, Screen(6, 5).y, 0});
  Step();
  EXPECT_EQ(UICamera::hoveredObject(), button->gameObject());
}

TEST_F(UICameraTest, TheMouseButtonPressesClicksAndHovers) {
  Button(root, "Button", 0);
  engine::Input::SetMousePosition({Screen(5, 5).x, Screen(5, 5).y, 0});
  Step();
  EXPECT_EQ(UICamera::hoveredObject()->name(), "Button");
  engine::Input::PressMouseButton(0);
  // Press and release both arrive before the step, so a single frame must handle them in order and
  // lose neither.
  engine::Input::ReleaseMouseButton(0);
  Step();
  EXPECT_EQ(Heard(), (std::vector<std::string>{"Button press", "Button release", "Button click"}));
  Heard().clear();
  engine::Input::PressMouseButton(0);
  Step();
  engine::Input::SetMousePosition({Screen(8, 5).x, Screen(8, 5).y, 0});
  Step();
  engine::Input::ReleaseMouseButton(0);
  Step();
  EXPECT_EQ(Heard(), (std::vector<std::string>{"Button press", "Button release", "Button click"}))
      << "3 pixels stay under the mouse threshold";
  Heard().clear();
  engine::Input::PressMouseButton(0);
  Step();
  engine::Input::SetMousePosition({Screen(400, 5).x, Screen(400, 5).y, 0});
  engine::Input::ReleaseMouseButton(0);
  Step();
  // The drag is 392 because the press was at 8, where the previous click left the pointer, and the
  // release at 400.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"Button press", "Button drag 392,0", "Button release"}))
      << "the move of the release frame comes first";
  // 400 lies beyond the button's edge at 50, so the release leaves nothing hovered.
  EXPECT_EQ(UICamera::hoveredObject(), nullptr);
}

TEST_F(UICameraTest, TheHoveredObjectIsThisFramesWhateverUpdatesFirst) {
  Button(root, "Button", 0);
  engine::GameObject::Create("Probe")->AddComponent<HoverProbe>();
  Step();
  // Switching the camera off and on moves its update behind the probe's. A hover refreshed only in
  // that update would reach the probe one step late, and the two recorded names would be wrong.
  uiCamera->set_enabled(false);
  uiCamera->set_enabled(true);  // its update now comes after the probe's
  Heard().clear();
  engine::Input::SetMousePosition({Screen(5, 5).x, Screen(5, 5).y, 0});
  Step();
  engine::Input::SetMousePosition({Screen(400, 5).x, Screen(400, 5).y, 0});
  Step();
  EXPECT_EQ(Heard(), (std::vector<std::string>{"Button", "nothing"}));
}

TEST_F(UICameraTest, EveryReceiverOfTheObjectHearsAndAFailingOneIsLogged) {
  UIWidget* button = Button(root, "Button", 0);
  // Added between the two recorders, so the second one hears the press only if the exception
  // doesn't end the loop over the receivers.
  button->gameObject()->AddComponent<ThrowingReceiver>();
  button->gameObject()->AddComponent<EventRecorder>()->set_enabled(false);
  Swipe({0, 0}, {});
  // Two recorders times three events make 6. The press that throws neither blocks the click nor
  // takes away the later events.
  EXPECT_EQ(Heard().size(), 6u) << "both recorders, the disabled one too, hear press, release and click";
  EXPECT_TRUE(capture->Contains("receiver broke"));
}

}  // namespace
}  // namespace widgets
