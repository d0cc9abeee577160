// The diagnostics overlay on a scene built by halcyra-bundle: its saved panels, the tap and key
// trigger, the reference-area scaling, the hotspot tints, the dock corners and the bench's tabs,
// driven frame by frame on the manual clock.
#include "foundation/diagnostics_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/host_config.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_recorder.h"
#include "engine/scene/scene_manager.h"
#include "foundation/foundation_fixture.h"
#include "support/built_content.h"
#include "support/gui_probe.h"

namespace {

using engine::GUICommandKind;
using engine::Rect;
using Halcyra::DiagnosticsDockAnchor;
using Halcyra::DiagnosticsSystem;

// A built-in scene "Diagnostics" whose overlay has two hotspots along the top edge, the hot key F1,
// the frame-rate dock in the bottom-right corner and saved values in every panel.
class Content : public testing_support::BuiltContentEnvironment {
  // The saved values differ on purpose from the initial ones where a test compares them, for
  // example a warning rate of 45 against 50. Fields that are left out, such as the critical rate,
  // keep their initial value. Key 282 is read back as F1 and anchor 4 as the bottom-right corner.
  void WriteSources() override {
    Source("scenes/Boot.scene", R"({"format": "halcyra-scene", "version": 1, "objects": []})");
    Source("scenes/Diagnostics.scene", R"({"format": "halcyra-scene", "version": 1, "objects": [
      {"name": "Diagnostics", "components": [{"type": "Halcyra.DiagnosticsSystem", "fields": {
        "hotspot": {"hotKeys": [282], "hotSpots": [[0, 0, 0.1, 0.05], [0.9, 0, 0.1, 0.05]]},
        "generic": {"dockFontSize": 10},
        "fpsProfiler": {"dockAnchor": 4, "dockFontSize": 14, "warningFPSValue": 45,
                        "fpsCounter": {"sampleWindowLength": 30}},
        "memoryProfiler": {"dockAnchor": 4, "criticalMemoryPercent": 0.9},
        "log": {"memoryLimit": 500, "showLimit": 50, "filter": ""}}}]}]})");
  }
};

// Registered during static initialisation, so the content is set up before the first test runs.
// GoogleTest owns the environment and deletes it; the pointer is kept only to ask for the output
// folder later.
const auto* const kContent = ::testing::AddGlobalTestEnvironment(new Content);

class DiagnosticsOverlayTest : public foundation_testing::FoundationTest {
 protected:
  // The screen size and the content folder are set before the scene is loaded, and the instance is
  // fetched only after a frame, because LoadScene() alone does not yet bring up the scene. One
  // frame and seven more of 0.125 s make exactly 1 s, with no rounding since 1/8 is exact in
  // binary.
  void SetUp() override {
    FoundationTest::SetUp();
    engine::GUIRecorder::Instance().Reset();
    ScreenSize(1920, 1080);
    engine::SceneManager::Instance().SetContentFolder(static_cast<const Content*>(kContent)->OutputFolder());
    ASSERT_TRUE(engine::SceneManager::Instance().LoadScene("Diagnostics"));
    Step(0.125);  // the scene loads
    system = DiagnosticsSystem::Instance();
    ASSERT_NE(system, nullptr);
    Frames(7, 0.125);  // a second passes before the first tap
  }
  // Input state and host settings are shared by the whole process. Without this, the portrait test
  // would hand its 1080 × 1920 screen to the next one, and touches would stay set.
  void TearDown() override {
    engine::Input::Reset();
    ScreenSize(1920, 1080);
    FoundationTest::TearDown();
  }
  static void ScreenSize(int width, int height) {
    base::HostConfig::Current().Set("screen.width", std::to_string(width));
    base::HostConfig::Current().Set("screen.height", std::to_string(height));
  }
  void Frames(int count, double seconds = 0.1) {
    for (int i = 0; i < count; ++i) Step(seconds);
  }
  // A tap at pixels from the top-left corner, as the engine reports it (from the bottom), then its frame.
  void Tap(float x, float y, bool byMouse = false, double seconds = 0.1) {
    // The GUI counts y downwards and the input upwards, so on a screen 1080 high a tap at y = 20
    // is reported at 1060.
    const float fromBottom = static_cast<float>(engine::Screen::height()) - y;
    if (byMouse) {
      // Press and release fall within one frame, the mouse counterpart of a touch that is reported
      // only in its Ended phase.
      engine::Input::SetMousePosition({x, fromBottom, 0});
      engine::Input::PressMouseButton(0);
      engine::Input::ReleaseMouseButton(0);
    } else {
      engine::Touch touch;
      touch.position = {x, fromBottom};
      touch.phase = engine::TouchPhase::Ended;
      engine::Input::SetTouches({touch});
    }
    Step(seconds);
  }
  // `count` taps on the first hotspot, each `framesApart` frames of `seconds` after the last.
  void Taps(int count, int framesApart, bool byMouse = false, double seconds = 0.1) {
    for (int i = 0; i < count; ++i) {
      // Tap() runs a frame of its own, so one less is waited for here. Taps(2, 3) at 0.1 s gives a
      // tap, two idle frames and a tap, thus 0.3 s between the taps.
      if (i > 0) Frames(framesApart - 1, seconds);
      Tap(50, 20, byMouse, seconds);
    }
  }
  const engine::GUIRecord& Record() const { return gui_testing::LastGuiRecord(); }
  bool BenchShown() const { return Record().Find(GUICommandKind::Label, "Diagnostics Bench") != nullptr; }
  // The action is handled in the GUI pass of the next frame, so ids must come from the latest
  // record, taken before this call.
  void Act(engine::GUIAction action) {
    engine::GUIRecorder::Instance().Queue(std::move(action));
    Step(0.1);
  }
  // The key is released in a frame of its own, so it is not still held when the test goes on. In
  // all, two frames pass, which matters to tests that compare times.
  void OpenWithHotKey() {
    engine::Input::PressKey(engine::KeyCode::F1);
    Step(0.1);
    engine::Input::ReleaseKey(engine::KeyCode::F1);
    Step(0.1);
  }
  // The labels inside the corner area of the dock (areas 0 to 3: top-left, top-right, bottom-left,
  // bottom-right).
  std::vector<const engine::GUICommand*> DockLabels(int corner) const {
    // at() throws if the pass recorded fewer areas than the corner asks for, which ends the test
    // with an error instead of reading past the list.
    const auto areas = Record().All(GUICommandKind::Area);
    const int area = Record().IndexOf(*areas.at(corner));
    std::vector<const engine::GUICommand*> labels;
    for (const engine::GUICommand* label : Record().All(GUICommandKind::Label)) {
      // Labels may sit several groups deep, so the parents are followed upwards until the area is
      // met or the root, marked by a negative index, is passed.
      int parent = label->parent;
      while (parent >= 0 && parent != area) parent = Record().commands[parent].parent;
      if (parent == area) labels.push_back(label);
    }
    return labels;
  }

  DiagnosticsSystem* system = nullptr;
};

TEST_F(DiagnosticsOverlayTest, TheScenesSavedValuesReplaceTheInitialOnes) {
  EXPECT_EQ(system->hotspot->hotKeys, (std::vector<engine::KeyCode>{engine::KeyCode::F1}));
  ASSERT_EQ(system->hotspot->hotSpots.size(), 2u);
  EXPECT_EQ(system->hotspot->hotSpots[1], Rect(0.9f, 0, 0.1f, 0.05f));
  EXPECT_EQ(system->generic->dockFontSize, 10);
  EXPECT_TRUE(system->generic->ErrorTips());
  EXPECT_EQ(system->fpsProfiler->dockAnchor, DiagnosticsDockAnchor::BottomRight);
  EXPECT_EQ(system->fpsProfiler->warningFPSValue, 45);
  // Neither this value nor the sample interval below is in the scene, so both show that loading a
  // panel leaves its unnamed fields alone.
  EXPECT_EQ(system->fpsProfiler->criticalFPSValue, 20);
  EXPECT_EQ(system->fpsProfiler->fpsCounter.sampleWindowLength, 30);
  EXPECT_FLOAT_EQ(system->fpsProfiler->fpsCounter.sampleInterval, 1);
  EXPECT_FLOAT_EQ(system->memoryProfiler->criticalMemoryPercent, 0.9f);
  EXPECT_EQ(system->log->memoryLimit, 500);
  EXPECT_EQ(system->log->showLimit, 50);
  EXPECT_EQ(system->gameObject()->scene(), &engine::Engine::Instance().dontDestroyOnLoadScene());
  EXPECT_FALSE(system->benchOpen());
}

TEST_F(DiagnosticsOverlayTest, ThreeQuickTapsOpenTheBenchByTouchOrByMouse) {
  for (bool byMouse : {false, true}) {
    // Taps fall 0.3 s apart: two here, then two idle frames and the third tap's own frame. The
    // bench must still be closed after the second.
    Taps(2, 3, byMouse);
    EXPECT_FALSE(system->benchOpen());
    Frames(2);
    Tap(50, 20, byMouse);
    EXPECT_TRUE(system->benchOpen()) << (byMouse ? "mouse" : "touch");
    EXPECT_TRUE(BenchShown());
    Act(engine::GUIAction::Press(Record().All(GUICommandKind::Button).at(0)->id));  // the close button
    EXPECT_FALSE(system->benchOpen());
    // The pass that handles the press may already have laid out the bench, so its label is looked
    // for only after a further frame.
    Step(0.1);
    EXPECT_FALSE(BenchShown());
    // A pause of 1 s ends the tap count of the touch round, so the mouse round has to supply three
    // taps of its own.
    Frames(10);
  }
}

TEST_F(DiagnosticsOverlayTest, TapsAfterAPauseOfHalfASecondStartANewCount) {
  // Frames of 1/8 s from t = 1, so every time is exact: taps 0.25 s apart, then a pause of 0.5 s.
  Taps(2, 2, false, 0.125);
  // Three idle frames and the next tap's frame make 4 × 0.125 = 0.5 s, so a pause of exactly half
  // a second already restarts the count. Were it not restarted, the next pair would bring the
  // third tap and open the bench.
  Frames(3, 0.125);
  Taps(2, 2, false, 0.125);
  EXPECT_FALSE(system->benchOpen());
  Frames(1, 0.125);
  Tap(50, 20, false, 0.125);  // a third quick tap of the new count
  EXPECT_TRUE(system->benchOpen());
}

TEST_F(DiagnosticsOverlayTest, TapsSixTenthsOfASecondApartNeverOpenTheBench) {
  // Six frames of 0.1 s lie between the taps, beyond the half second allowed, so each of the six
  // begins a new count.
  Taps(6, 6);
  EXPECT_FALSE(system->benchOpen());
}

TEST_F(DiagnosticsOverlayTest, AHotKeyOpensTheBenchAtOnce) {
  // A single tap leaves the count unfinished, so the bench that opens next can only be due to the
  // key.
  Tap(50, 20);
  OpenWithHotKey();
  EXPECT_TRUE(system->benchOpen());
}

TEST_F(DiagnosticsOverlayTest, AHotspotCoversItsPixelRectangleFromTheTopLeft) {
  // (0, 0, 0.1, 0.05) of the longer side 1920: pixels (0, 0) to (192, 96); the tint shows it.
  const auto tints = Record().All(GUICommandKind::DrawTexture);
  ASSERT_EQ(tints.size(), 2u);
  // The height also comes from the longer side: 0.05 × 1920 = 96, where the screen's own height
  // would give 54. The second hotspot starts at 0.9 × 1920 = 1728.
  EXPECT_EQ(tints[0]->rect, Rect(0, 0, 192, 96));
  EXPECT_EQ(tints[1]->rect, Rect(1728, 0, 192, 96));
  EXPECT_EQ(tints[0]->content.image, engine::Texture2D::whiteTexture());

  // These taps miss by one pixel, first beyond the right edge at 192, then below the bottom edge
  // at 96. They follow each other at 0.1 s, so if they counted, the bench would open.
  for (int i = 0; i < 3; ++i) Tap(193, 50);
  for (int i = 0; i < 3; ++i) Tap(100, 97, true);
  EXPECT_FALSE(system->benchOpen());
  // Just inside the far corner, with the middle tap made by mouse: touches and clicks add to the
  // same count.
  for (int i = 0; i < 3; ++i) Tap(191.5f, 95.5f, i == 1);
  EXPECT_TRUE(system->benchOpen());
}

TEST_F(DiagnosticsOverlayTest, TheTintPulsesWhiteAndTurnsRedForAnUnseenError) {
  auto expectTint = [this](engine::Color color, float speed) {
    const float t = engine::Time::time();
    // The tint shows only while the sine is above 0.5 and peaks at (1 - 0.5) × 0.6 = 0.3. The same
    // formula is computed here from the current time, so the check holds at any frame.
    const float alpha = std::clamp(std::sin(speed * t) - 0.5f, 0.0f, 1.0f) * 0.6f;
    const auto tints = Record().All(GUICommandKind::DrawTexture);
    ASSERT_EQ(tints.size(), 2u);
    for (const engine::GUICommand* tint : tints) {
      EXPECT_EQ(tint->color, engine::Color(color.r, color.g, color.b, alpha)) << "at " << t;
    }
    // The tips restore the GUI colour.
    EXPECT_EQ(Record().All(GUICommandKind::Area)[0]->color, engine::Color::white);
  };
  // Time is now 1.2 s: sin(1.2) is about 0.93, which gives an alpha of about 0.26.
  Frames(2);  // sin(t) > 0.5 here, so the tint shows
  expectTint(engine::Color::white, 1);

  engine::Debug::LogError("lost connection");
  Step(0.1);
  expectTint(engine::Color::red, 4);
  // At 1.3 s sin(5.2) is negative, so the check above compares red with a zero alpha. Five frames
  // later, at 1.8 s, sin(7.2) is about 0.79 and the red tint is visible at about 0.18.
  Frames(5);
  expectTint(engine::Color::red, 4);

  OpenWithHotKey();  // opening acknowledges the error
  EXPECT_FALSE(system->log->HasNewError());
  expectTint(engine::Color::white, 1);

  system->generic->hotspotTips = false;
  Step(0.1);
  EXPECT_TRUE(Record().All(GUICommandKind::DrawTexture).empty());
}

TEST_F(DiagnosticsOverlayTest, TheReferenceAreaFillsALandscapeScreenAndTheDockReachesItsCorner) {
  // 1920 × 1080 is the 1280 × 768 reference area scaled by (1.5, 1.40625).
  const auto areas = Record().All(GUICommandKind::Area);
  ASSERT_EQ(areas.size(), 4u);
  for (const engine::GUICommand* area : areas) EXPECT_EQ(area->rect, Rect(0, 0, 1920, 1080));

  const auto corner = DockLabels(3);
  ASSERT_EQ(corner.size(), 2u);  // the frame-rate lines; the memory item takes none
  EXPECT_NE(corner[0]->content.text.find("FPS: "), std::string::npos);
  const float labelMargin = engine::GUI::skin().label.margin.right;
  // The label's right margin is scaled by the horizontal factor, while its lower edge touches the
  // bottom of the screen without a gap.
  EXPECT_FLOAT_EQ(corner[1]->rect.xMax(), 1920 - labelMargin * 1.5f);
  EXPECT_FLOAT_EQ(corner[1]->rect.yMax(), 1080);
  EXPECT_EQ(corner[1]->style.alignment, engine::TextAnchor::LowerRight);
  EXPECT_EQ(corner[1]->style.fontSize, 14);
  // The label is 1.25 × 14 units high plus its padding, scaled vertically.
  const engine::GUIStyle& label = engine::GUI::skin().label;
  EXPECT_FLOAT_EQ(corner[1]->rect.height, (17.5f + label.padding.vertical()) * 1.40625f);
  for (int other = 0; other < 3; ++other) EXPECT_TRUE(DockLabels(other).empty()) << other;
}

TEST_F(DiagnosticsOverlayTest, ItemsOfOneCornerStackInTheOrderTheyWereAdded) {
  // Both panels now share a corner. Three of the generic lines and the second frame-rate line are
  // switched off, which leaves two GPU lines followed by one rate line, each in its own panel's
  // font size.
  system->generic->dockAnchor = DiagnosticsDockAnchor::BottomRight;
  system->generic->dockDeviceCPU = system->generic->dockDeviceMemory = system->generic->dockDeviceScreen =
      false;
  system->fpsProfiler->dockFPSMinMax = false;
  system->memoryProfiler->dockAnchor = DiagnosticsDockAnchor::None;
  Step(0.1);
  const auto corner = DockLabels(3);
  ASSERT_EQ(corner.size(), 3u);
  EXPECT_EQ(corner[0]->content.text, "GPU: Headless, API: OpenGL ES 3.0");
  EXPECT_EQ(corner[1]->content.text, "GPU: SM: unknown");
  EXPECT_NE(corner[2]->content.text.find("FPS: "), std::string::npos);
  EXPECT_EQ(corner[0]->style.fontSize, 10);
  EXPECT_EQ(corner[2]->style.fontSize, 14);
  // The small tolerance absorbs float rounding from the vertical scaling; the upper item has to
  // end where the lower one begins, or above it.
  EXPECT_LT(corner[0]->rect.yMax(), corner[2]->rect.y + 0.001f);

  system->fpsProfiler->dockAnchor = DiagnosticsDockAnchor::TopLeft;
  system->generic->dockAnchor = DiagnosticsDockAnchor::None;
  Step(0.1);
  EXPECT_TRUE(DockLabels(3).empty());
  ASSERT_EQ(DockLabels(0).size(), 1u);
  // Four reference units from the left become 4 × 1.5 = 6 pixels, with no gap at the top.
  EXPECT_EQ(DockLabels(0)[0]->rect.position(), engine::Vector2(4 * 1.5f, 0));
}

TEST_F(DiagnosticsOverlayTest, ThePortraitBenchWindowIsScaledToThePortraitReference) {
  // The size changes after the scene has loaded, so the layout has to follow the current screen
  // and not the one at start. The fifth area is the bench window, recorded after the four dock
  // corners.
  ScreenSize(1080, 1920);
  OpenWithHotKey();
  const auto areas = Record().All(GUICommandKind::Area);
  ASSERT_EQ(areas.size(), 5u);
  EXPECT_EQ(areas[0]->rect, Rect(0, 0, 1080, 1920));
  // 668 × 1180 units at (50, 50), scaled by (1.40625, 1.5).
  EXPECT_EQ(areas[4]->rect, Rect(70.3125f, 75, 939.375f, 1770));
  EXPECT_EQ(areas[4]->style.name, "BenchPanel");
}

TEST_F(DiagnosticsOverlayTest, TheBenchStartsOnGenericAndItsTabsShareTheScrollPosition) {
  OpenWithHotKey();
  // The tab bar is the first toolbar recorded; toolbars inside a tab come after it.
  const engine::GUICommand* tabs = Record().All(GUICommandKind::Toolbar).at(0);
  ASSERT_EQ(tabs->entries.size(), 4u);
  std::vector<std::string> names;
  for (const auto& entry : tabs->entries) names.push_back(entry.text);
  EXPECT_EQ(names, (std::vector<std::string>{"Generic", "FPS", "Memory", "Log"}));
  EXPECT_EQ(tabs->selected, 0);
  EXPECT_EQ(tabs->style.name, "BenchTabbar");
  EXPECT_NE(Record().Find(GUICommandKind::Label, "System: "), nullptr);

  // The scroll is made on the first tab and read back on two others, so one position serves all
  // tabs and survives each switch.
  Act(engine::GUIAction::Scroll(Record().All(GUICommandKind::ScrollView).at(0)->id, {0, 120}));
  Act(engine::GUIAction::Select(Record().All(GUICommandKind::Toolbar).at(0)->id, 1));
  EXPECT_NE(Record().Find(GUICommandKind::Label, "Profile Chart: "), nullptr);
  EXPECT_EQ(Record().All(GUICommandKind::ScrollView).at(0)->scrollPosition, engine::Vector2(0, 120));
  Act(engine::GUIAction::Select(Record().All(GUICommandKind::Toolbar).at(0)->id, 3));
  EXPECT_NE(Record().Find(GUICommandKind::Button, "Clear"), nullptr);
  EXPECT_EQ(Record().All(GUICommandKind::ScrollView).at(0)->scrollPosition, engine::Vector2(0, 120));
}

TEST_F(DiagnosticsOverlayTest, ShowingATabChangesNoSettingAndItsControlsChangeThePanels) {
  OpenWithHotKey();
  Act(engine::GUIAction::Select(Record().All(GUICommandKind::Toolbar).at(0)->id, 1));
  Frames(3);
  EXPECT_EQ(system->fpsProfiler->fpsCounter.sampleWindowLength, 30);
  EXPECT_EQ(system->fpsProfiler->dockFontSize, 14);

  // Index 0 is the tab bar, so index 1 is the first toolbar within the tab. The list is read again
  // after the switch because the earlier record belonged to another tab.
  const auto toolbars = Record().All(GUICommandKind::Toolbar);
  Act(engine::GUIAction::Select(toolbars.at(1)->id, 1));  // "Dock Anchor: " to top-left
  EXPECT_EQ(system->fpsProfiler->dockAnchor, DiagnosticsDockAnchor::TopLeft);
  Step(0.1);  // the dock was laid out before the tab in that pass
  EXPECT_EQ(DockLabels(0).size(), 2u);
}

TEST_F(DiagnosticsOverlayTest, SamplingAndCaptureOutliveTheComponent) {
  // Both panels are taken while the component is alive; after the destruction `system` must no
  // longer be used.
  auto log = system->log;
  auto fps = system->fpsProfiler;
  engine::Object::DestroyImmediate(system->gameObject());
  EXPECT_EQ(DiagnosticsSystem::Instance(), nullptr);

  const size_t captured = log->entries().size();
  engine::Debug::LogWarning("after the overlay");
  EXPECT_EQ(log->entries().size(), captured + 1);
  const int samples = fps->fpsCounter.SampleCount();
  // 16 × 0.125 = 2 s at an interval of 1 s, so at least two samples are completed, and the last
  // covers 8 frames in 1 s, thus 8 FPS.
  for (int i = 0; i < 16; ++i) Step(0.125);  // one whole interval of 8 frames at least
  EXPECT_GE(fps->fpsCounter.SampleCount(), samples + 2);
  EXPECT_EQ(fps->fpsCounter.CurrentFPS(), 8);
}

}  // namespace
