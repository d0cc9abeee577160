// Injected control input: a queued action reaches its control in the next pass, whose call returns
// the new value once; actions on controls the pass does not have are reported.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine_fixture.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_layout.h"
#include "support/gui_probe.h"

namespace {

using engine::GUIAction;
using engine::GUICommandKind;
using engine::GUILayout;
using engine::Vector2;

// What the controls returned in the last pass, and how often the button was pressed.
struct Returned {
  int presses = 0;
  bool toggle = false;
  int tab = 0;
  float slider = 60;  // outside the range: kept unless moved
  std::string text = "abc";
  Vector2 scroll;
};

// The probe draws one of each control, and got carries their values from one pass to the next, so
// a test queues actions, calls Step and compares got.
class GuiActionsTest : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GUIRecorder::Instance().Reset();
    // Each returned value goes back in as the next pass's argument. A change that a control
    // returns once therefore stays in got without the action being repeated.
    gui_testing::MakeGuiProbe([this] {
      if (GUILayout::Button("Go")) ++got.presses;
      got.toggle = GUILayout::Toggle(got.toggle, "Flag", engine::GUI::skin().button);
      got.tab = GUILayout::Toolbar(got.tab, {"A", "B", "C"});
      got.slider = GUILayout::HorizontalSlider(got.slider, 10, 50);
      got.text = GUILayout::TextField(got.text);
      got.scroll = GUILayout::BeginScrollView(got.scroll);
      GUILayout::EndScrollView();
    });
    // The first pass fills the record that IdOf reads. Without it the tests would have no ids to
    // aim their actions at.
    Step();
  }
  // Takes the first control of the kind from the last recorded pass, so a pass must have run and
  // drawn one.
  engine::GUIControlId IdOf(GUICommandKind kind) const {
    return gui_testing::LastGuiRecord().All(kind).at(0)->id;
  }
  void Queue(GUIAction action) { engine::GUIRecorder::Instance().Queue(std::move(action)); }

  Returned got;
};

TEST_F(GuiActionsTest, EachActionChangesItsControlOnceInTheNextPass) {
  EXPECT_EQ(got.slider, 60);  // no action, no change, even outside the range
  Queue(GUIAction::Press(IdOf(GUICommandKind::Button)));
  Queue(GUIAction::Press(IdOf(GUICommandKind::Toggle)));
  Queue(GUIAction::Select(IdOf(GUICommandKind::Toolbar), 2));
  Queue(GUIAction::SetValue(IdOf(GUICommandKind::HorizontalSlider), 20));
  Queue(GUIAction::SetText(IdOf(GUICommandKind::TextField), "edited"));
  Queue(GUIAction::Scroll(IdOf(GUICommandKind::ScrollView), {0, 40}));
  Step();

  EXPECT_EQ(got.presses, 1);
  EXPECT_TRUE(got.toggle);
  EXPECT_EQ(got.tab, 2);
  EXPECT_EQ(got.slider, 20);
  EXPECT_EQ(got.text, "edited");
  EXPECT_EQ(got.scroll, Vector2(0, 40));
  const auto& record = gui_testing::LastGuiRecord();
  EXPECT_TRUE(record.missedActions.empty());
  EXPECT_EQ(record.All(GUICommandKind::Toolbar)[0]->selected, 2);
  EXPECT_TRUE(record.All(GUICommandKind::Toggle)[0]->on);
  EXPECT_EQ(record.All(GUICommandKind::TextField)[0]->content.text, "edited");

  // A second pass with nothing queued: a press applied again would make presses 2 and turn the
  // toggle back off.
  Step();
  EXPECT_EQ(got.presses, 1);
  EXPECT_TRUE(got.toggle);
  EXPECT_EQ(got.tab, 2);
}

// 75 lies past the range of 10 to 50 and comes back as 50. The starting 60 is also past it but
// survives, because clamping belongs to a move and not to drawing.
TEST_F(GuiActionsTest, AMovedSliderStaysInsideItsRange) {
  Queue(GUIAction::SetValue(IdOf(GUICommandKind::HorizontalSlider), 75));
  Step();
  EXPECT_EQ(got.slider, 50);
}

TEST_F(GuiActionsTest, ActionsWithoutTheirControlAreReported) {
  // The pass draws a single button, whose ordinal is 0, so ordinal 3 matches nothing. The toolbar
  // does exist, but its tabs are 0 to 2, so selecting 3 is missed as well and leaves the tab at 0.
  Queue(GUIAction::Press({GUICommandKind::Button, 3}));
  Queue(GUIAction::Select(IdOf(GUICommandKind::Toolbar), 3));
  Step();

  const auto& missed = gui_testing::LastGuiRecord().missedActions;
  ASSERT_EQ(missed.size(), 2u);
  // The toolbar's miss comes first although its action was queued second: the list does not follow
  // the order of queueing.
  EXPECT_EQ(missed[0].control, (engine::GUIControlId{GUICommandKind::Toolbar, 0}));
  EXPECT_EQ(missed[1].control, (engine::GUIControlId{GUICommandKind::Button, 3}));
  EXPECT_EQ(got.tab, 0);
}

// The mismatch of action and kind is thrown to the caller at once, before any pass runs, unlike a
// missing control, which shows up only in the next record.
TEST_F(GuiActionsTest, AnActionThatDoesNotFitItsControlIsRefused) {
  EXPECT_THROW(Queue(GUIAction::Press(IdOf(GUICommandKind::HorizontalSlider))), std::invalid_argument);
  EXPECT_THROW(Queue(GUIAction::SetText(IdOf(GUICommandKind::Button), "x")), std::invalid_argument);
}

}  // namespace
