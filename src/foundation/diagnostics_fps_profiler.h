#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/type_registry.h"
#include "foundation/diagnostics_panel.h"
#include "foundation/fps_counter.h"

namespace Halcyra {

// The frame-rate panel: a dock item with the current, average, minimum and maximum rate, and the tab
// "FPS" with a chart of the samples and the counter's settings. Saved with the overlay component.
class DiagnosticsFPSProfiler : public IDiagnosticsDockItem,
                               public IDiagnosticsBenchTab,
                               public std::enable_shared_from_this<DiagnosticsFPSProfiler> {
 public:
  FPSCounter fpsCounter;
  int32_t warningFPSValue = 50;
  int32_t criticalFPSValue = 20;
  DiagnosticsDockAnchor dockAnchor = DiagnosticsDockAnchor::None;
  int32_t dockFontSize = 12;
  bool dockFPSMillisecond = true;
  bool dockFPSAverage = true;
  bool dockFPSMinMax = true;

  // Starts the counter; the profiler must be held by a shared pointer, which the sampling shares.
  void StartSampling();

  DiagnosticsDockAnchor DockAnchor() const override { return dockAnchor; }
  void DrawDock(engine::GUIStyle& style) override;
  std::string TabName() const override { return "FPS"; }
  void DrawTab() override;

  // "47FF6EFF" above the warning value, "FFAD1CFF" above the critical value, else "FF4747FF".
  std::string RateColor(int32_t rate) const;

  static const engine::RecordInfo& StaticRecord();

 private:
  void DrawChart();

  std::string dockText_;
};

}  // namespace Halcyra
