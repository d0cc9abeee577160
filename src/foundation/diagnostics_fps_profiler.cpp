/*
 * Shows the readings of an FPSCounter as rich-text labels in the dock and as a bar chart in a tab.
 * The profiler owns the counter as a member and hands it out for sampling through a pointer that
 * shares the profiler's own lifetime. Both views read the counter afresh on each draw and colour
 * rates by the same two thresholds. The tab also writes slider and toggle results straight back
 * into the settings that the dock and the counter use.
 */
#include "foundation/diagnostics_fps_profiler.h"

#include "base/composite_format.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_layout.h"
#include "foundation/diagnostics_gui.h"

namespace Halcyra {

namespace {

using engine::GUILayout;

constexpr float kChartHeight = 100;

// Frame times wait for the first sample.
constexpr const char* kNoFrameTime = "--";

// Milliseconds per frame: a rate of 50 gives 20. The rate must not be 0, so both callers test for
// that first and show kNoFrameTime instead.
float FrameTime(int32_t rate) { return 1000.0f / static_cast<float>(rate); }

}  // namespace

const engine::RecordInfo& DiagnosticsFPSProfiler::StaticRecord() {
  static const engine::RecordInfo info = engine::MakeRecord<DiagnosticsFPSProfiler>(
      "Halcyra.DiagnosticsFPSProfiler", [](engine::RecordBuilder<DiagnosticsFPSProfiler>& record) {
        using P = DiagnosticsFPSProfiler;
        record.Field("fpsCounter", &P::fpsCounter)
            .Field("warningFPSValue", &P::warningFPSValue)
            .Field("criticalFPSValue", &P::criticalFPSValue)
            .Field("dockAnchor", &P::dockAnchor)
            .Field("dockFontSize", &P::dockFontSize)
            .Field("dockFPSMillisecond", &P::dockFPSMillisecond)
            .Field("dockFPSAverage", &P::dockFPSAverage)
            .Field("dockFPSMinMax", &P::dockFPSMinMax);
      });
  return info;
}

void DiagnosticsFPSProfiler::StartSampling() {
  // The aliasing constructor yields a pointer to the member fpsCounter that shares ownership of
  // the whole profiler, so the counter cannot outlive the object containing it.
  FPSCounter::Start(std::shared_ptr<FPSCounter>(shared_from_this(), &fpsCounter));
}

// Both comparisons are strict: with thresholds 50 and 20, a rate of 51 gets the first colour, 50
// the second and 20 the third. The warning value is tested first, so if it is the lower of the two
// the middle colour never appears.
std::string DiagnosticsFPSProfiler::RateColor(int32_t rate) const {
  if (rate > warningFPSValue) return "47FF6EFF";
  if (rate > criticalFPSValue) return "FFAD1CFF";
  return "FF4747FF";
}

void DiagnosticsFPSProfiler::DrawDock(engine::GUIStyle& style) {
  // Set on every draw because the dock passes the same style to all its items, and another item
  // may have left its own size there.
  style.fontSize = dockFontSize;
  const int32_t current = fpsCounter.CurrentFPS();
  dockText_.clear();
  dockText_ += "<color=#" + RateColor(current) + "><b>FPS: " + std::to_string(current);
  if (dockFPSMillisecond) {
    dockText_ += " [";
    dockText_ += current == 0 ? kNoFrameTime : base::Format("{0:F5}", FrameTime(current));
    dockText_ += "ms] ";
  }
  // Closed outside the condition, so the tags balance with or without the frame time.
  dockText_ += "</b></color>";
  if (dockFPSAverage) {
    const int32_t average = fpsCounter.AverageFPS();
    dockText_ += "<color=#" + RateColor(average) + "><b>AVG: " + std::to_string(average) + "</b></color>";
  }
  GUILayout::Label(dockText_, style);
  if (dockFPSMinMax) {
    const int32_t minimum = fpsCounter.MinFPS();
    const int32_t maximum = fpsCounter.MaxFPS();
    // The buffer is a member that is cleared and refilled for the second line, which lets its
    // capacity be reused from draw to draw.
    dockText_.clear();
    dockText_ += "<color=#" + RateColor(minimum) + "><b>MIN: " + std::to_string(minimum) +
                 "</b></color> <color=#" + RateColor(maximum) + "><b>MAX: " + std::to_string(maximum) +
                 "</b></color>";
    GUILayout::Label(dockText_, style);
  }
}

// Bars are scaled to the highest rate: with a maximum of 60, a sample of 30 is 50 high out of 100.
void DiagnosticsFPSProfiler::DrawChart() {
  const engine::Color saved = engine::GUI::color();
  const float maximum = static_cast<float>(fpsCounter.MaxFPS());
  int pillars = 0;
  GUILayout::BeginHorizontal();
  for (int32_t sample : fpsCounter.Samples()) {
    engine::GUI::set_color(sample > warningFPSValue    ? engine::Color::green
                           : sample > criticalFPSValue ? engine::Color::yellow
                                                       : engine::Color::red);
    // A maximum of 0 (only idle samples) draws empty pillars rather than dividing by it.
    DiagnosticsGUI::ChartPillar(maximum > 0 ? static_cast<float>(sample) * kChartHeight / maximum : 0,
                                kChartHeight);
    ++pillars;
  }
  // Pads the chart with empty columns up to the window length, so it keeps its number of columns
  // while samples are still coming in. They take the last colour set, which does not show at
  // height 0.
  for (; pillars < fpsCounter.sampleWindowLength; ++pillars) DiagnosticsGUI::ChartPillar(0, kChartHeight);
  GUILayout::EndHorizontal();
  engine::GUI::set_color(saved);

  const int32_t current = fpsCounter.CurrentFPS();
  // Both branches are wrapped in FormatArg because a text and a float have no common type for the
  // conditional operator.
  const base::FormatArg frameTime =
      current == 0 ? base::FormatArg(kNoFrameTime) : base::FormatArg(FrameTime(current));
  GUILayout::Label(
      base::Format("<color=#{0}><b>FPS: {1} [{2}ms]</b></color> <color=#{3}><b>AVG: {4}</b></color> "
                   "<color=#{5}><b>MIN: {6}</b></color> <color=#{7}><b>MAX: {8}</b></color>",
                   {RateColor(current), current, frameTime, RateColor(fpsCounter.AverageFPS()),
                    fpsCounter.AverageFPS(), RateColor(fpsCounter.MinFPS()), fpsCounter.MinFPS(),
                    RateColor(fpsCounter.MaxFPS()), fpsCounter.MaxFPS()}));
}

void DiagnosticsFPSProfiler::DrawTab() {
  // The chart is drawn before the sliders are read, so a new threshold or window length shows from
  // the next draw on.
  DiagnosticsGUI::BeginSection("Profile Chart: ");
  DrawChart();
  DiagnosticsGUI::EndSection();

  DiagnosticsGUI::BeginSection("Statistics: ");
  // The lower bound of the slider is 0.1, which keeps an interval chosen here above zero.
  fpsCounter.sampleInterval =
      DiagnosticsGUI::SliderLabel(fpsCounter.sampleInterval, "Sample Interval: ", 0.1f, 10);
  fpsCounter.sampleWindowLength =
      DiagnosticsGUI::IntSliderLabel(fpsCounter.sampleWindowLength, "Samples Window Length: ", 10, 50);
  warningFPSValue = DiagnosticsGUI::IntSliderLabel(warningFPSValue, "FPS Warning Value: ", 0, 100);
  criticalFPSValue = DiagnosticsGUI::IntSliderLabel(criticalFPSValue, "FPS Critical Value: ", 0, 100);
  DiagnosticsGUI::EndSection();

  DiagnosticsGUI::BeginSection("Docker: ");
  dockAnchor = DiagnosticsGUI::Anchor(dockAnchor, "Dock Anchor: ");
  dockFontSize = DiagnosticsGUI::IntSliderLabel(dockFontSize, "Dock Font Size", 5, 25);
  dockFPSAverage = DiagnosticsGUI::Toggle(dockFPSAverage, "Dock FPS Average");
  dockFPSMinMax = DiagnosticsGUI::Toggle(dockFPSMinMax, "Dock FPS Min Max");
  DiagnosticsGUI::EndSection();
}

}  // namespace Halcyra
