// The frame-rate, device and memory panels of the diagnostics overlay, laid out in GUI passes of
// their own and read from the pass's record.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/host_config.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_recorder.h"
#include "foundation/diagnostics_fps_profiler.h"
#include "foundation/diagnostics_generic.h"
#include "foundation/diagnostics_memory_profiler.h"
#include "foundation/diagnostics_skin.h"
#include "foundation/foundation_fixture.h"
#include "support/gui_probe.h"

namespace {

using engine::GUICommandKind;
using Halcyra::DiagnosticsFPSProfiler;

// Texts come in the order in which the pass recorded them, so comparing whole lists also checks
// the order of the lines.
std::vector<std::string> Labels(const engine::GUIRecord& record) {
  std::vector<std::string> texts;
  for (const engine::GUICommand* label : record.All(GUICommandKind::Label))
    texts.push_back(label->content.text);
  return texts;
}

// The first command of the kind after the label with the text.
const engine::GUICommand* After(const engine::GUIRecord& record, const std::string& label,
                                GUICommandKind kind) {
  const engine::GUICommand* found = record.Find(GUICommandKind::Label, label);
  if (!found) return nullptr;
  // The search follows the recorded order and ignores nesting, so a caption has to be drawn just
  // before its own control; otherwise the control of a later row is returned. Null means that the
  // caption or the control is absent.
  for (size_t i = record.IndexOf(*found) + 1; i < record.commands.size(); ++i) {
    if (record.commands[i].id.kind == kind) return &record.commands[i];
  }
  return nullptr;
}

// The chart's caption line: the first label with the current rate.
std::string ChartLine(const engine::GUIRecord& record) {
  for (const engine::GUICommand* label : record.All(GUICommandKind::Label)) {
    // The rate is looked for together with its markup, so a plain caption that mentions FPS is not
    // taken for the chart line.
    if (label->content.text.find("><b>FPS: ") != std::string::npos) return label->content.text;
  }
  return {};
}

// One sample of exactly `rate` frames in 1 s.
void Sample(Halcyra::FPSCounter& counter, int rate) {
  // All frames but the last take 1/256 s and the last fills up the second. For 60 that is 59/256 +
  // 197/256 = 1, and both parts are exact in binary, so no rounding delays the sample to the next
  // frame. The rate must lie between 1 and 256, or the last frame would have no length left.
  for (int i = 1; i < rate; ++i) counter.CountFrame(1.0 / 256);
  counter.CountFrame(1.0 - (rate - 1) / 256.0);
}

class DiagnosticsPanelsTest : public foundation_testing::FoundationTest {
 protected:
  // Host settings are shared by the process, so they are cleared here and again in TearDown().
  // Otherwise a screen size or version set by one test would show up in the texts of the next.
  void SetUp() override {
    FoundationTest::SetUp();
    engine::GUIRecorder::Instance().Reset();
    base::HostConfig::Current().Clear();
    fps.fpsCounter.Reset();
  }
  void TearDown() override {
    base::HostConfig::Current().Clear();
    FoundationTest::TearDown();
  }
  std::vector<std::string> DockLines(Halcyra::IDiagnosticsDockItem& item) {
    return Labels(gui_testing::RunGuiPass([&] { item.DrawDock(style); }));
  }

  // A copy of the skin's label style, because DrawDock() writes the item's font size into it and
  // the skin itself must stay unchanged. Tests read the size back from here.
  engine::GUIStyle style = engine::GUI::skin().label;
  DiagnosticsFPSProfiler fps;
};

TEST_F(DiagnosticsPanelsTest, RatesAreGreenAboveTheWarningValueOrangeAboveTheCriticalOneElseRed) {
  // Both limits are exclusive. With the initial values of 50 and 20, 51 is green, 50 is already
  // orange, 21 is still orange and 20 is red; a negative rate is red too.
  const std::pair<int, const char*> cases[] = {{60, "47FF6EFF"}, {51, "47FF6EFF"}, {50, "FFAD1CFF"},
                                               {30, "FFAD1CFF"}, {21, "FFAD1CFF"}, {20, "FF4747FF"},
                                               {10, "FF4747FF"}, {-5, "FF4747FF"}};
  for (const auto& [rate, color] : cases) EXPECT_EQ(fps.RateColor(rate), color) << rate;
}

TEST_F(DiagnosticsPanelsTest, TheFrameRateDockShowsTheRatesInTheirColours) {
  fps.dockFontSize = 17;
  // Without samples the smallest rate still holds the largest int and the greatest rate the
  // smallest int, and both are shown as they are. Their colours follow the same rule, so MIN is
  // green and MAX is red. The frame time is "--", as a rate of 0 has none.
  EXPECT_EQ(DockLines(fps),
            (std::vector<std::string>{
                "<color=#FF4747FF><b>FPS: 0 [--ms] </b></color><color=#FF4747FF><b>AVG: 0</b></color>",
                "<color=#47FF6EFF><b>MIN: 2147483647</b></color> <color=#FF4747FF><b>MAX: "
                "-2147483648</b></color>"}));
  EXPECT_EQ(style.fontSize, 17);

  // The window holds just these three samples. The average (60 + 30 + 10) / 3 is cut to 33, which
  // is orange, and the latest rate of 10 gives 1000 / 10 = 100 ms.
  fps.fpsCounter.sampleWindowLength = 3;
  for (int rate : {60, 30, 10}) Sample(fps.fpsCounter, rate);
  EXPECT_EQ(
      DockLines(fps),
      (std::vector<std::string>{
          "<color=#FF4747FF><b>FPS: 10 [100.00000ms] </b></color><color=#FFAD1CFF><b>AVG: 33</b></color>",
          "<color=#FF4747FF><b>MIN: 10</b></color> <color=#47FF6EFF><b>MAX: 60</b></color>"}));

  // The first two switches shorten the first line; the third removes the second line altogether,
  // so one label remains.
  fps.dockFPSMillisecond = false;
  fps.dockFPSAverage = false;
  fps.dockFPSMinMax = false;
  EXPECT_EQ(DockLines(fps), (std::vector<std::string>{"<color=#FF4747FF><b>FPS: 10</b></color>"}));
}

TEST_F(DiagnosticsPanelsTest, FrameTimesHaveFiveDecimalsInTheDockAndTheirPlainFormInTheTab) {
  struct Case {
    int rate;
    const char* dock;
    const char* tab;
  };
  // The rates show the three situations: 1000 / 64 = 15.625 is padded with zeros in the dock, 10
  // loses its decimals in the tab, and 1000 / 60 is rounded to 16.66667 in the dock but reads
  // 16.666666 in the tab.
  for (const Case c : {Case{64, "[15.62500ms]", "[15.625ms]"}, Case{100, "[10.00000ms]", "[10ms]"},
                       Case{60, "[16.66667ms]", "[16.666666ms]"}}) {
    // The counter starts anew so that the rate shown belongs to this case's single sample.
    fps.fpsCounter.Reset();
    Sample(fps.fpsCounter, c.rate);
    EXPECT_NE(DockLines(fps)[0].find(c.dock), std::string::npos) << c.rate;
    const auto& record = gui_testing::RunGuiPass([&] { fps.DrawTab(); });
    EXPECT_NE(ChartLine(record).find(c.tab), std::string::npos) << c.rate;
  }
  fps.fpsCounter.Reset();
  const auto& record = gui_testing::RunGuiPass([&] { fps.DrawTab(); });
  EXPECT_EQ(
      ChartLine(record),
      "<color=#FF4747FF><b>FPS: 0 [--ms]</b></color> <color=#FF4747FF><b>AVG: 0</b></color> "
      "<color=#47FF6EFF><b>MIN: 2147483647</b></color> <color=#FF4747FF><b>MAX: -2147483648</b></color>");
}

TEST_F(DiagnosticsPanelsTest, TheChartHasAPillarPerSampleInTheStandardColoursThenEmptyOnes) {
  // A window of five with three samples leaves two empty pillars, which are still drawn but have
  // no height.
  fps.fpsCounter.sampleWindowLength = 5;
  for (int rate : {60, 30, 10}) Sample(fps.fpsCounter, rate);
  const auto& record = gui_testing::RunGuiPass([&] { fps.DrawTab(); });

  std::vector<const engine::GUICommand*> bars;
  for (const engine::GUICommand* label : record.All(GUICommandKind::Label)) {
    if (label->style.name == "ChartPillar") bars.push_back(label);
  }
  ASSERT_EQ(bars.size(), 5u);
  // The pillars use the engine's own green, yellow and red, not the shades that the text takes
  // from RateColor(), although the limits sort these samples in the same way.
  EXPECT_EQ(bars[0]->color, engine::Color::green);
  EXPECT_EQ(bars[1]->color, engine::Color::yellow);
  EXPECT_EQ(bars[2]->color, engine::Color::red);
  // Heights are in proportion to 60, the highest sample: 30 gives half of the 100 units and 10
  // gives a sixth.
  EXPECT_FLOAT_EQ(bars[0]->rect.height, 100);
  EXPECT_FLOAT_EQ(bars[1]->rect.height, 50);
  EXPECT_FLOAT_EQ(bars[2]->rect.height, 100.0f / 6);
  EXPECT_FLOAT_EQ(bars[3]->rect.height, 0);
  // Each bar stands on the foot of its 100-unit column.
  const engine::GUICommand& column = record.commands[bars[1]->parent];
  EXPECT_FLOAT_EQ(bars[1]->rect.yMax(), column.rect.yMax());
  EXPECT_FLOAT_EQ(column.rect.height, 100);
  EXPECT_EQ(bars[0]->rect.width, bars[4]->rect.width);
}

TEST_F(DiagnosticsPanelsTest, ShowingTheTabChangesNoSettingAndAMovedSliderIsTruncated) {
  const auto& shown = gui_testing::RunGuiPass([&] { fps.DrawTab(); });
  // A slider that wrote its limited value back on every pass would turn 60 into 50 just by being
  // shown. The setting may change only when the slider is moved.
  EXPECT_EQ(fps.fpsCounter.sampleWindowLength, 60);  // outside the slider's 10..50, kept
  EXPECT_EQ(fps.warningFPSValue, 50);
  EXPECT_FLOAT_EQ(fps.fpsCounter.sampleInterval, 1);
  EXPECT_NE(shown.Find(GUICommandKind::Label, "60.00"), nullptr);

  auto& recorder = engine::GUIRecorder::Instance();
  // All ids come from the one pass above, and the four actions are handled together in the pass
  // that follows. The value 33.7 is cut to 33, not rounded to 34, and a font size of 99 is limited
  // to 25.
  recorder.Queue(engine::GUIAction::SetValue(
      After(shown, "Samples Window Length: ", GUICommandKind::HorizontalSlider)->id, 33.7f));
  recorder.Queue(
      engine::GUIAction::SetValue(After(shown, "Dock Font Size", GUICommandKind::HorizontalSlider)->id, 99));
  recorder.Queue(engine::GUIAction::Select(After(shown, "Dock Anchor: ", GUICommandKind::Toolbar)->id, 4));
  // Entry 0 of such a switch means on and entry 1 off. The neighbouring average switch is checked
  // afterwards to show that only the addressed one moved.
  recorder.Queue(engine::GUIAction::Select(After(shown, "Dock FPS Min Max", GUICommandKind::Toolbar)->id, 1));
  gui_testing::RunGuiPass([&] { fps.DrawTab(); });
  EXPECT_EQ(fps.fpsCounter.sampleWindowLength, 33);
  EXPECT_EQ(fps.dockFontSize, 25);
  EXPECT_EQ(fps.dockAnchor, Halcyra::DiagnosticsDockAnchor::BottomRight);
  EXPECT_FALSE(fps.dockFPSMinMax);
  EXPECT_TRUE(fps.dockFPSAverage);
}

TEST_F(DiagnosticsPanelsTest, ShaderLevelsHaveTheirTextOrUnknown) {
  // Only exact levels have a text: 35 and 45 lie between known ones and give "unknown" instead of
  // the nearest.
  const std::pair<int, const char*> cases[] = {{20, "2.0"}, {30, "3.0"},     {35, "unknown"}, {40, "4.0"},
                                               {41, "4.1"}, {45, "unknown"}, {50, "5.0"},     {0, "unknown"}};
  for (const auto& [level, text] : cases)
    EXPECT_EQ(Halcyra::DiagnosticsGeneric::ShaderLevelText(level), text);
}

TEST_F(DiagnosticsPanelsTest, TheDeviceDockShowsTheSwitchedOnLinesFromTheSettings) {
  // Only the shader level and the window size are set here; the other values in the lines come
  // from the defaults that apply after the settings were cleared. The level 45 has no text, hence
  // "unknown".
  base::HostConfig::Current().Set("systemInfo.graphicsShaderLevel", "45");
  base::HostConfig::Current().Set("screen.width", "1280");
  base::HostConfig::Current().Set("screen.height", "720");
  Halcyra::DiagnosticsGeneric generic;
  EXPECT_EQ(DockLines(generic),
            (std::vector<std::string>{"CPU: ARMv8 [8] cores", "GPU: Headless, API: OpenGL ES 3.0",
                                      "GPU: SM: unknown", "Memory: 4096 MB, Graphics Memory: 1024 MB",
                                      "Screen: 1280x720@60Hz, Window: 1280x720, DPI: 320"}));
  // Two of the five lines go, and three remain: both GPU lines and the screen line.
  generic.dockDeviceCPU = generic.dockDeviceMemory = false;
  generic.dockFontSize = 9;
  EXPECT_EQ(DockLines(generic).size(), 3u);
  EXPECT_EQ(style.fontSize, 9);
}

TEST_F(DiagnosticsPanelsTest, TheGenericTabShowsTheApplicationAndSetsTheOverlayOptions) {
  base::HostConfig::Current().Set("application.engineVersion", "9.9.9");
  Halcyra::DiagnosticsGeneric generic;
  const auto& shown = gui_testing::RunGuiPass([&] { generic.DrawTab(); });
  const std::vector<std::string> labels = Labels(shown);
  for (const char* line : {"System: ", "GPU: Headless, API: OpenGL ES 3.0", "Application: ",
                           "Application version: 1.0", "Engine version: 9.9.9", "Company: Halcyra",
                           "Product: Halcyra", "Language: English", "Workbench: ", "Docker: "}) {
    EXPECT_NE(std::find(labels.begin(), labels.end(), line), labels.end()) << line;
  }
  EXPECT_EQ(std::find(labels.begin(), labels.end(), "GPU: SM: unknown"), labels.end());
  // Each section's rows sit in a box of the text-area style right after its caption.
  const engine::GUICommand* box = After(shown, "Workbench: ", GUICommandKind::Vertical);
  EXPECT_EQ(box->style.name, "textarea");
  EXPECT_EQ(After(shown, "HotSpot Tips", GUICommandKind::Toolbar)->selected, 0);

  // Choosing entry 1 turns the hotspot tips off, and the error tips must stay on, as the two
  // options are independent.
  engine::GUIRecorder::Instance().Queue(
      engine::GUIAction::Select(After(shown, "HotSpot Tips", GUICommandKind::Toolbar)->id, 1));
  gui_testing::RunGuiPass([&] { generic.DrawTab(); });
  EXPECT_FALSE(generic.HotspotTips());
  EXPECT_TRUE(generic.ErrorTips());
}

TEST_F(DiagnosticsPanelsTest, TheMemoryDockSetsItsFontSizeAndTakesNoLine) {
  Halcyra::DiagnosticsMemoryProfiler memory;
  memory.dockAnchor = Halcyra::DiagnosticsDockAnchor::TopLeft;
  memory.dockFontSize = 21;
  // The item records no command at all but still sets the font size, so a caller can't use an
  // unchanged style as a sign that nothing was drawn.
  EXPECT_TRUE(gui_testing::RunGuiPass([&] { memory.DrawDock(style); }).commands.empty());
  EXPECT_EQ(style.fontSize, 21);

  const auto& shown = gui_testing::RunGuiPass([&] { memory.DrawTab(); });
  EXPECT_NE(shown.Find(GUICommandKind::Button, "Collect GC"), nullptr);
  EXPECT_EQ(shown.Find(GUICommandKind::Button, "Unload Unused Assets")->style.name, "BenchButton");
  // The slider and the button act in the same pass. The critical share ends at 0.5, below the
  // warning share of 0.6, so neither limit pushes the other along.
  engine::GUIRecorder::Instance().Queue(engine::GUIAction::SetValue(
      After(shown, "Critical Warning Percent: ", GUICommandKind::HorizontalSlider)->id, 0.5f));
  engine::GUIRecorder::Instance().Queue(
      engine::GUIAction::Press(shown.Find(GUICommandKind::Button, "Collect GC")->id));
  gui_testing::RunGuiPass([&] { memory.DrawTab(); });
  EXPECT_FLOAT_EQ(memory.criticalMemoryPercent, 0.5f);
  EXPECT_FLOAT_EQ(memory.warningMemoryPercent, 0.6f);
}

}  // namespace
