#pragma once

#include <cstdint>
#include <string>

#include "engine/core/type_registry.h"
#include "foundation/diagnostics_panel.h"

namespace Halcyra {

// The device panel and the overlay's own options: a dock item with device facts and the tab
// "Generic". Saved with the overlay component.
class DiagnosticsGeneric : public IDiagnosticsDockItem, public IDiagnosticsBenchTab {
 public:
  bool hotspotTips = true;
  bool errorTips = true;
  DiagnosticsDockAnchor dockAnchor = DiagnosticsDockAnchor::None;
  int32_t dockFontSize = 12;
  bool dockDeviceCPU = true;
  bool dockDeviceGPU = true;
  bool dockDeviceMemory = true;
  bool dockDeviceScreen = true;

  bool HotspotTips() const { return hotspotTips; }
  bool ErrorTips() const { return errorTips; }

  DiagnosticsDockAnchor DockAnchor() const override { return dockAnchor; }
  void DrawDock(engine::GUIStyle& style) override;
  std::string TabName() const override { return "Generic"; }
  void DrawTab() override;

  // "2.0", "3.0", "4.0", "4.1", "5.0" for levels 20, 30, 40, 41, 50; "unknown" for any other.
  static std::string ShaderLevelText(int level);

  static const engine::RecordInfo& StaticRecord();
};

}  // namespace Halcyra
