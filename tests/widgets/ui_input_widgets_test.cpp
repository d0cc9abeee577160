// Input fields validating what is set and typed, toggles in groups, and sliders following touches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "widgets/ui_input.h"
#include "widgets/ui_label.h"
#include "widgets/ui_scene_fixture.h"
#include "widgets/ui_slider.h"
#include "widgets/ui_toggle.h"

namespace widgets {
namespace {

using namespace widgets_testing;
using engine::TouchPhase;

class UIInputWidgetsTest : public UISceneTest {
 protected:
  // A swipe without moves is a press and a release at the same point.
  void Tap(float x, float y) { Swipe({x, y}, {}); }
  // Empties the list as it reads, so each check sees only what was noted since the last one. A
  // check for "" also proves that nothing was notified.
  std::string Heard() {
    std::string text;
    for (const std::string& entry : heard) text += (text.empty() ? "" : " ") + entry;
    heard.clear();
    return text;
  }
  UIToggle* Toggle(const std::string& name, int32_t group, engine::Vector3 at = {}) {
    UIWidget* widget = AddWidget<UIWidget>(root, name, 0, at, 50, 50);
    Clickable(widget);
    auto* toggle = widget->gameObject()->AddComponent<UIToggle>();
    toggle->group = group;
    // The value is read when the handler runs, so the entries show the state at the notification
    // as well as the order. The name is captured by copy because the parameter is gone by then.
    toggle->onChange.Add(
        [this, toggle, name] { heard.push_back(name + (toggle->value() ? " on" : " off")); });
    return toggle;
  }

  std::vector<std::string> heard;
};

TEST_F(UIInputWidgetsTest, InputsKeepWhatTheirValidationAndLimitAllow) {
  struct Case {
    UIInput::Validation validation;
    int32_t limit;
    const char* text;
    const char* kept;
  };
  // A minus counts only in front ("5-3" keeps "53") and a float keeps its first point.
  // Alphanumeric is ASCII only, so the two-byte é is dropped. The limit doesn't count bytes: 3
  // keeps "hél", which has 4. The four-byte emoji counts as two, as in UTF-16, so after "a" it
  // exceeds a limit of 2 and is dropped whole. An undefined validation value keeps everything,
  // like None.
  const Case cases[] = {
      {UIInput::Validation::None, 0, "a-1.5\xC3\xA9 !", "a-1.5\xC3\xA9 !"},
      {UIInput::Validation::Integer, 0, "-12a3-4", "-1234"},
      {UIInput::Validation::Integer, 0, "5-3", "53"},
      {UIInput::Validation::Float, 0, "-1.2.3x", "-1.23"},
      {UIInput::Validation::Alphanumeric, 0, "ab_C 9\xC3\xA9!", "abC9"},
      {UIInput::Validation::None, 3, "h\xC3\xA9llo", "h\xC3\xA9l"},
      {UIInput::Validation::None, 2, "a\xF0\x9F\x98\x80", "a"},
      {static_cast<UIInput::Validation>(9), 0, "x-1", "x-1"},
  };
  auto* input = Child(root, "Input")->AddComponent<UIInput>();
  input->label = Child(root, "Label")->AddComponent<UILabel>();
  int changes = 0;
  input->onChange.Add([&] { ++changes; });
  for (const Case& c : cases) {
    input->validation = c.validation;
    input->characterLimit = c.limit;
    // Starts each case from an empty value; the counter is reset afterwards because this clearing
    // may itself notify.
    input->set_value("");
    changes = 0;
    input->set_value(c.text);
    EXPECT_EQ(input->value(), c.kept) << c.text;
    EXPECT_EQ(input->label->text(), c.kept);
    EXPECT_EQ(changes, 1);
    // The comparison is with the filtered text: "5-3" differs from the stored "53" but filters to
    // the same value, so there is no second notification.
    input->set_value(c.text);
    EXPECT_EQ(changes, 1) << "the same value again changes nothing";
  }
}

TEST_F(UIInputWidgetsTest, TypingReachesTheInputATouchWentDownOnLast) {
  UIWidget* field = AddWidget<UIWidget>(root, "Field", 0, {0, 0, 0}, 200, 40);
  Clickable(field);
  auto* input = field->gameObject()->AddComponent<UIInput>();
  input->validation = UIInput::Validation::Integer;
  input->onChange.Add([&] { heard.push_back(input->value()); });
  // Typed with no input selected, this text is lost rather than kept: the 7 is missing from the
  // "123" below.
  engine::Input::TypeText("7");
  engine::Engine::Instance().Step(0.02);
  EXPECT_EQ(input->value(), "") << "not selected yet";

  Tap(0, 0);
  EXPECT_TRUE(input->isSelected());
  engine::Input::TypeText("1x2");
  // Both texts arrive in one step and make a single change. Integer validation drops the x and the
  // line break, which leaves "123"; the backspace in the next step leaves "12".
  engine::Input::TypeText("\n3");
  engine::Engine::Instance().Step(0.02);
  engine::Input::TypeText("\b");
  engine::Engine::Instance().Step(0.02);
  EXPECT_EQ(Heard(), "123 12");

  // This point is outside the 200 by 40 field, so the press takes the selection away and the 9
  // goes nowhere.
  Tap(500, 300);
  engine::Input::TypeText("9");
  engine::Engine::Instance().Step(0.02);
  EXPECT_EQ(input->value(), "12");
}

TEST_F(UIInputWidgetsTest, TogglesOfAGroupTakeTurnsAndNotifyInOrder) {
  UIToggle* a = Toggle("A", 1, {-200, 0, 0});
  UIToggle* b = Toggle("B", 1, {0, 0, 0});
  UIToggle* c = Toggle("C", 1, {200, 0, 0});
  UIToggle* alone = Toggle("D", 0, {400, 0, 0});
  a->set_value(true);
  EXPECT_TRUE(a->startsActive) << "before the start a value sets the start setting";
  engine::Engine::Instance().Step(0.02);
  EXPECT_TRUE(a->value());
  EXPECT_EQ(Heard(), "") << "starting notifies nothing";

  b->set_value(true);
  // The toggle that loses its turn notifies before the one that gains it.
  EXPECT_EQ(Heard(), "A off B on");
  b->set_value(false);
  EXPECT_TRUE(b->value()) << "the group's one that is on stays on";
  // A tap would turn B off, but the group refuses to be left with none on. No notification comes
  // either, as the next check begins with "B off".
  Tap(0, 0);
  EXPECT_TRUE(b->value());
  Tap(200, 0);
  EXPECT_EQ(Heard(), "B off C on");

  // Lifts that refusal for C, so the group may end up with none on.
  c->optionCanBeNone = true;
  c->set_value(false);
  EXPECT_EQ(Heard(), "C off");
  // Group 0 has no mates, so D flips freely with each tap.
  Tap(400, 0);
  Tap(400, 0);
  EXPECT_EQ(Heard(), "D on D off");
  alone->set_enabled(false);
  Tap(400, 0);
  EXPECT_FALSE(alone->value()) << "a disabled toggle ignores clicks";

  a->set_enabled(false);
  b->set_value(true);
  EXPECT_EQ(Heard(), "B on") << "a disabled toggle is no group mate";
}

TEST_F(UIInputWidgetsTest, SlidersFollowTheTouchAlongTheirForegroundAndStayWithinZeroToOne) {
  UIWidget* bar = AddWidget<UIWidget>(root, "Bar", 0, {0, 0, 0}, 200, 20);
  Clickable(bar);
  auto* slider = bar->gameObject()->AddComponent<UISlider>();
  slider->foregroundWidget = bar;
  slider->onChange.Add([&] { heard.push_back(std::to_string(slider->value()).substr(0, 4)); });
  // The bar runs from -100 to 100, so x = 50 gives 150 / 200 = 0.75 on the press alone, -60 gives
  // 40 / 200 = 0.20, and -300 is held at 0. The release at the same point changes nothing and adds
  // no entry.
  TouchFrame(TouchPhase::Began, 50, 0);
  TouchFrame(TouchPhase::Moved, -60, 5);
  TouchFrame(TouchPhase::Moved, -300, 5);
  TouchFrame(TouchPhase::Ended, -300, 5);
  EXPECT_EQ(Heard(), "0.75 0.20 0.00");

  slider->fillDirection = UISlider::FillDirection::RightToLeft;
  // Measured from the right edge now: (100 - 50) / 200 = 0.25.
  Tap(50, 0);
  EXPECT_NEAR(slider->value(), 0.25f, 1e-5);
  // 2 is held at 1 and notifies. NaN must be ignored, since range checks alone can let it through,
  // and the last 1.0 is no change, so only one "1.00" follows.
  slider->set_value(2.0f);
  slider->set_value(NAN);
  slider->set_value(1.0f);
  EXPECT_EQ(Heard(), "0.25 1.00");
}

}  // namespace
}  // namespace widgets
