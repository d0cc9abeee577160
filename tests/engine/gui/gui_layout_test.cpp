// The GUI layer's layout: natural sizes from the text metric, groups, flexible space, areas, scroll
// views and the GUI matrix, as the pass's record shows them.
#include "engine/gui/gui_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine_fixture.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_text_metric.h"
#include "support/gui_probe.h"

namespace {

using engine::GUICommandKind;
using engine::GUILayout;
using engine::Rect;
using engine::Vector2;

// Font size 8: characters 4 wide, lines 10 high; no padding or margins.
engine::GUIStyle Plain() {
  engine::GUIStyle style("plain");
  style.fontSize = 8;
  return style;
}

class GuiLayoutTest : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GUIRecorder::Instance().Reset();
  }
  const engine::GUIRecord& Record() const { return gui_testing::LastGuiRecord(); }
  // Searches the commands for the kind and its ordinal, which counts from 0 within that kind. A
  // missing command adds a failure without ending the test, and the empty rectangle returned keeps
  // the caller's comparison going.
  Rect RectOf(GUICommandKind kind, int ordinal) const {
    for (const auto& command : Record().commands) {
      if (command.id.kind == kind && command.id.ordinal == ordinal) return command.rect;
    }
    ADD_FAILURE() << "no " << engine::GUICommandKindName(kind) << " " << ordinal;
    return {};
  }
};

TEST(GuiTextMetricTest, MeasuresCharactersAndLinesOfTheFontSize) {
  struct Case {
    const char* text;
    bool richText;
    Vector2 size;
  };
  // Width is that of the longest line and height counts lines: "ab\nabcd" gives 4 characters * 4 =
  // 16 and 2 lines * 10 = 20. Empty text still takes one line. Recognised tags count for nothing
  // when rich text is on, otherwise each of their characters is measured, as in the 9 characters *
  // 4 = 36 of "<b>ab</b>".
  const Case cases[] = {
      {"abc", false, {12, 10}},
      {"", false, {0, 10}},
      {"ab\nabcd", false, {16, 20}},
      {"\xC3\xA9t\xC3\xA9", false, {12, 10}},  // three code points in five bytes
      {"<b>ab</b>", true, {8, 10}},
      {"<color=#FF4747FF><b>FPS: 60</b></color>", true, {28, 10}},
      {"<b>ab</b>", false, {36, 10}},
      {"<u>a</u>", true, {32, 10}},  // not a rich-text tag
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::GUITextMetric::TextSize(c.text, 8, c.richText), c.size) << c.text;
  }
}

TEST(GuiTextMetricTest, AddsPaddingAndYieldsToFixedSizes) {
  engine::GUIStyle style = Plain();
  // Left, right, top and bottom: the text's 8 x 10 grows by 1 + 2 across and 3 + 4 down to 11 x
  // 17. The last argument, 14, has no effect while the style has a font size of its own.
  style.padding = {1, 2, 3, 4};
  EXPECT_EQ(engine::GUITextMetric::CalcSize(style, "ab", 14), Vector2(11, 17));
  style.fontSize = 0;  // the skin's size
  EXPECT_EQ(engine::GUITextMetric::CalcSize(style, "ab", 16), Vector2(19, 27));
  // A fixed width replaces the whole width, padding included, and leaves the height alone.
  style.fixedWidth = 40;
  EXPECT_EQ(engine::GUITextMetric::CalcSize(style, "ab", 16), Vector2(40, 27));
  style.imageOnly = true;
  // The fixed width has to be cleared first, or it would hide the measured one. What remains is a
  // 4 x 4 image plus the padding of 3 and 7.
  style.fixedWidth = 0;
  EXPECT_EQ(engine::GUITextMetric::CalcSize(style, engine::Texture2D::whiteTexture(), 16), Vector2(7, 11));
}

TEST_F(GuiLayoutTest, NestedGroupsShareWhatIsLeftWithTheirFlexibleSpace) {
  const engine::GUIStyle plain = Plain();
  gui_testing::MakeGuiProbe([&] {
    // An area with a known size makes each expected number computable: the row's flexible space
    // gets 200 - 12 - 30 = 158, and the column gets the 100 - 10 = 90 left below the row.
    GUILayout::BeginArea(Rect(10, 20, 200, 100));
    GUILayout::BeginHorizontal();
    GUILayout::Label("abc", plain);
    GUILayout::FlexibleSpace();
    GUILayout::Button("ok", plain, {GUILayout::Width(30)});
    GUILayout::EndHorizontal();
    GUILayout::BeginVertical();
    GUILayout::FlexibleSpace();
    GUILayout::Label("x", plain);
    GUILayout::EndVertical();
    GUILayout::EndArea();
  });
  Step();

  EXPECT_EQ(RectOf(GUICommandKind::Area, 0), Rect(10, 20, 200, 100));
  // The row takes the area's width; its flexible space (no height of its own) pushes the fixed-width
  // button to the right.
  EXPECT_EQ(RectOf(GUICommandKind::Horizontal, 0), Rect(10, 20, 200, 10));
  EXPECT_EQ(RectOf(GUICommandKind::Label, 0), Rect(10, 20, 12, 10));
  EXPECT_EQ(RectOf(GUICommandKind::FlexibleSpace, 0), Rect(22, 20, 158, 0));
  EXPECT_EQ(RectOf(GUICommandKind::Button, 0), Rect(180, 20, 30, 10));
  // The column expands because its flexible space does, and pushes its label to the bottom.
  EXPECT_EQ(RectOf(GUICommandKind::Vertical, 0), Rect(10, 30, 200, 90));
  // The label starts at 30 + 90 - 10 = 110. It is 200 wide rather than its natural 4, since a
  // label without a width option fills its column.
  EXPECT_EQ(RectOf(GUICommandKind::Label, 1), Rect(10, 110, 200, 10));

  const auto& commands = Record().commands;
  // The area, the row with its three entries and the column with its two make eight: the End calls
  // add no command. A parent is an index into this same list, with -1 for the outermost level, so
  // commands[7], the second label, points at the column in commands[5].
  ASSERT_EQ(commands.size(), 8u);
  EXPECT_EQ(commands[0].parent, -1);
  EXPECT_EQ(commands[2].parent, 1);
  EXPECT_EQ(commands[5].parent, 0);
  EXPECT_EQ(commands[7].parent, 5);
  EXPECT_EQ(commands[2].content.text, "abc");
  EXPECT_EQ(commands[2].style.name, "plain");
}

TEST_F(GuiLayoutTest, MarginsSeparateAndPaddingInsetsTheContent) {
  engine::GUIStyle boxed = Plain();
  boxed.padding = {5, 5, 2, 2};
  boxed.margin = {3, 3, 4, 4};
  gui_testing::MakeGuiProbe([&] {
    GUILayout::BeginArea(Rect(0, 0, 300, 200));
    // Without ExpandWidth(false) the column could take the width of the area, and its natural
    // width would not show.
    GUILayout::BeginVertical(boxed, {GUILayout::ExpandWidth(false)});
    GUILayout::Label("abcd", boxed);
    GUILayout::Label("ab", boxed);
    GUILayout::EndVertical();
    GUILayout::EndArea();
  });
  Step();

  // Labels are 16 + 10 wide and 10 + 4 high; the column adds its padding around them and their margins.
  EXPECT_EQ(RectOf(GUICommandKind::Vertical, 0), Rect(3, 4, 42, 48));
  // Across, the label starts at the column's 3 + padding 5 + margin 3 = 11, and down at 4 + 2 + 4
  // = 10.
  EXPECT_EQ(RectOf(GUICommandKind::Label, 0), Rect(11, 10, 26, 14));
  // Neighbouring margins add up instead of overlapping: 10 + 14 + 4 + 4 = 32. The shorter text
  // would need only 8 + 10 = 18, but the label is stretched to the 26 of the wider one.
  EXPECT_EQ(RectOf(GUICommandKind::Label, 1), Rect(11, 32, 26, 14));
}

TEST_F(GuiLayoutTest, TheMatrixOfEachCallMapsItsRectangleToPixels) {
  const engine::GUIStyle plain = Plain();
  gui_testing::MakeGuiProbe([&] {
    engine::GUI::DrawTexture(Rect(1, 2, 3, 4), engine::Texture2D::whiteTexture());
    // The matrix counts from here on, so the texture drawn before it keeps its own coordinates.
    // Later points are scaled by (2, 3) and then moved by (5, 7): the area's corner (10, 10)
    // becomes (25, 37), and its size 200 x 150.
    engine::GUI::set_matrix(engine::Matrix4x4::TRS({5, 7, 0}, engine::Quaternion::identity, {2, 3, 1}));
    GUILayout::BeginArea(Rect(10, 10, 100, 50));
    GUILayout::Label("ab", plain);
    engine::GUI::DrawTexture(Rect(1, 2, 3, 4), engine::Texture2D::whiteTexture());
    GUILayout::EndArea();
  });
  Step();

  EXPECT_EQ(RectOf(GUICommandKind::DrawTexture, 0), Rect(1, 2, 3, 4));
  EXPECT_EQ(RectOf(GUICommandKind::Area, 0), Rect(25, 37, 200, 150));
  EXPECT_EQ(RectOf(GUICommandKind::Label, 0), Rect(25, 37, 200, 30));
  // Relative to the area it is drawn in.
  EXPECT_EQ(RectOf(GUICommandKind::DrawTexture, 1), Rect(27, 43, 6, 12));
}

TEST_F(GuiLayoutTest, AScrollViewFillsItsRoomAndMovesItsContent) {
  const engine::GUIStyle plain = Plain();
  gui_testing::MakeGuiProbe([&] {
    GUILayout::BeginArea(Rect(0, 0, 100, 60));
    GUILayout::Label("top", plain);
    // The offset is passed as a constant and the returned value ignored, so the content sits 15
    // higher in each pass.
    GUILayout::BeginScrollView(Vector2(0, 15));
    for (int i = 0; i < 10; ++i) GUILayout::Label("line", plain);
    GUILayout::EndScrollView();
    GUILayout::Space(5);
    GUILayout::EndArea();
  });
  Step();

  // The view gets what its neighbours leave: 60 - 10 for the label - 5 for the space = 45.
  EXPECT_EQ(RectOf(GUICommandKind::ScrollView, 0), Rect(0, 10, 100, 45));
  EXPECT_EQ(RectOf(GUICommandKind::Label, 1), Rect(0, -5, 100, 10));
  // Ordinal 0 is the "top" label, so the ten lines are 1 to 10. The first lies at 10 - 15 = -5 and
  // the last at -5 + 9 * 10 = 85. The record keeps lines outside the view's 10 to 55 with their
  // full rectangles.
  EXPECT_EQ(RectOf(GUICommandKind::Label, 10), Rect(0, 85, 100, 10));
  EXPECT_EQ(RectOf(GUICommandKind::Space, 0), Rect(0, 55, 0, 5));
}

TEST_F(GuiLayoutTest, AToolbarSplitsItsWidthAndASliderThumbSitsAtTheValue) {
  gui_testing::MakeGuiProbe([&] {
    GUILayout::BeginArea(Rect(0, 0, 200, 100));
    GUILayout::Toolbar(0, {"a", "bb", "c"}, {GUILayout::Width(90)});
    GUILayout::HorizontalSlider(7.5f, 5, 10, {GUILayout::Width(112)});
    GUILayout::HorizontalSlider(60, 10, 50, {GUILayout::Width(112)});
    GUILayout::EndArea();
  });
  Step();

  const auto& skin = engine::GUI::skin();
  // The expected height comes from the metric and the skin's own button style, so a change of the
  // skin's font size or padding does not break the test.
  const float row = engine::GUITextMetric::CalcSize(skin.button, "bb", skin.fontSize).y;
  EXPECT_EQ(RectOf(GUICommandKind::Toolbar, 0), Rect(4, 4, 90, row));
  const Rect track = RectOf(GUICommandKind::HorizontalSlider, 0);
  EXPECT_EQ(track.width, 112);
  // The thumb is 12 wide, which leaves 112 - 12 = 100 of travel. 7.5 is halfway between 5 and 10,
  // hence 50.
  EXPECT_EQ(RectOf(GUICommandKind::SliderThumb, 0), Rect(track.x + 50, track.y, 12, 12));
  // A value past the range puts the thumb at the end.
  const Rect beyond = RectOf(GUICommandKind::HorizontalSlider, 1);
  EXPECT_EQ(RectOf(GUICommandKind::SliderThumb, 1).x, beyond.x + 100);
}

TEST_F(GuiLayoutTest, EachCommandKeepsTheColourOfItsCallAndAnIdPerKind) {
  gui_testing::MakeGuiProbe([&] {
    GUILayout::Label("a");
    engine::GUI::set_color(engine::Color::red);
    GUILayout::Button("b");
    GUILayout::Label("c");
  });
  Step();
  // The pass ends with red set. If the colour carried over, the first label of this second pass
  // would be red too.
  Step();  // the colour goes back to white for each pass

  const auto& commands = Record().commands;
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].color, engine::Color::white);
  EXPECT_EQ(commands[1].color, engine::Color::red);
  EXPECT_EQ(commands[2].id.kind, GUICommandKind::Label);
  // Ordinals are counted per kind: the button between the labels does not advance theirs, and
  // starts at 0 itself.
  EXPECT_EQ(commands[2].id.ordinal, 1);
  EXPECT_EQ(commands[1].id.ordinal, 0);
  EXPECT_EQ(Record().frame, engine::Time::frameCount());
}

TEST_F(GuiLayoutTest, UnbalancedGroupsAreReportedAndThePassStillEnds) {
  gui_testing::MakeGuiProbe([&] {
    // The stray end comes first, with no group open. The later count of 1 is the horizontal group
    // alone, so this call neither opens nor closes anything.
    GUILayout::EndVertical();
    GUILayout::BeginHorizontal();
    GUILayout::Label("left open");
  });
  Step();

  EXPECT_TRUE(capture->Contains("GUI: EndVertical without a matching BeginVertical"));
  EXPECT_TRUE(capture->Contains("GUI pass ended with 1 group(s) still open"));
  // The label sits in the group that was never closed, and still has to reach the record.
  EXPECT_NE(Record().Find(GUICommandKind::Label, "left open"), nullptr);
}

TEST_F(GuiLayoutTest, AFrameWithoutGuiCallsLeavesAnEmptyRecord) {
  bool draw = true;
  gui_testing::MakeGuiProbe([&] {
    if (draw) GUILayout::Label("once");
  });
  Step();
  ASSERT_EQ(Record().commands.size(), 1u);
  // The probe holds draw by reference, so clearing it silences the next pass. The record must then
  // be replaced by an empty one rather than keep the label of the frame before.
  draw = false;
  Step();
  EXPECT_TRUE(Record().commands.empty());
}

}  // namespace
