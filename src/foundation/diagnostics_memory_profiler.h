#pragma once

#include <cstdint>
#include <string>

#include "engine/core/type_registry.h"
#include "foundation/diagnostics_panel.h"

namespace Halcyra {

// The memory panel. The engine gives the overlay no memory figures, so its dock item shows nothing and
// its tab "Memory" holds settings that nothing reads and two clean-up buttons. Saved with the overlay
// component.
class DiagnosticsMemoryProfiler : public IDiagnosticsDockItem, public IDiagnosticsBenchTab {
 public:
  float warningMemoryPercent = 0.6f;
  float criticalMemoryPercent = 0.85f;
  DiagnosticsDockAnchor dockAnchor = DiagnosticsDockAnchor::None;
  int32_t dockFontSize = 12;
  bool dockTotalMemory = true;
  bool dockManagedMemory = true;

  DiagnosticsDockAnchor DockAnchor() const override { return dockAnchor; }
  // Sets the dock style's font size and lays out no line.
  void DrawDock(engine::GUIStyle& style) override;
  std::string TabName() const override { return "Memory"; }
  void DrawTab() override;

  static const engine::RecordInfo& StaticRecord();
};

}  // namespace Halcyra
