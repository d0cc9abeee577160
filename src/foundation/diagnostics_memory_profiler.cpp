/*
 * Draws the memory panel of the overlay and lists its settings for saving. The tab hands each
 * setting to a control and stores what comes back in the same field, so the saved record holds
 * what the tab last set. The dock part only prepares a font size in the caller's style.
 */
#include "foundation/diagnostics_memory_profiler.h"

#include "engine/assets/resources.h"
#include "engine/gui/gui_layout.h"
#include "foundation/diagnostics_gui.h"
#include "foundation/diagnostics_skin.h"

namespace Halcyra {

using engine::GUILayout;

const engine::RecordInfo& DiagnosticsMemoryProfiler::StaticRecord() {
  // Built once, on the first call, and kept for the life of the program. The strings name the
  // stored values, so a changed string no longer matches settings saved under the old one.
  static const engine::RecordInfo info = engine::MakeRecord<DiagnosticsMemoryProfiler>(
      "Halcyra.DiagnosticsMemoryProfiler", [](engine::RecordBuilder<DiagnosticsMemoryProfiler>& record) {
        using M = DiagnosticsMemoryProfiler;
        record.Field("warningMemoryPercent", &M::warningMemoryPercent)
            .Field("criticalMemoryPercent", &M::criticalMemoryPercent)
            .Field("dockAnchor", &M::dockAnchor)
            .Field("dockFontSize", &M::dockFontSize)
            .Field("dockTotalMemory", &M::dockTotalMemory)
            .Field("dockManagedMemory", &M::dockManagedMemory);
      });
  return info;
}

// The style comes by reference, so the size stays in it after the call.
void DiagnosticsMemoryProfiler::DrawDock(engine::GUIStyle& style) { style.fontSize = dockFontSize; }

void DiagnosticsMemoryProfiler::DrawTab() {
  DiagnosticsGUI::BeginSection("Statistics: ");
  GUILayout::Label(
      "<color=#FF4747FF><b>The engine's profiler is disabled: memory information cannot be "
      "shown.</b></color>");
  // Both limits are fractions of one: 0.6 stands for 60 percent.
  warningMemoryPercent = DiagnosticsGUI::SliderLabel(warningMemoryPercent, "Memory Warning Percent: ", 0, 1);
  criticalMemoryPercent =
      DiagnosticsGUI::SliderLabel(criticalMemoryPercent, "Critical Warning Percent: ", 0, 1);
  GUILayout::BeginHorizontal();
  // The host has no managed heap to collect, so "Collect GC" has nothing to do.
  GUILayout::Button("Collect GC", DiagnosticsSkin::BenchButton());
  // The call both draws the button and reports its click, so the unloading runs inside the GUI
  // pass that sees the click.
  if (GUILayout::Button("Unload Unused Assets", DiagnosticsSkin::BenchButton())) {
    engine::Resources::UnloadUnusedAssets();
  }
  GUILayout::EndHorizontal();
  DiagnosticsGUI::EndSection();

  DiagnosticsGUI::BeginSection("Docker: ");
  dockAnchor = DiagnosticsGUI::Anchor(dockAnchor, "Memory Anchor: ");
  dockFontSize = DiagnosticsGUI::IntSliderLabel(dockFontSize, "Dock Font Size", 5, 25);
  dockTotalMemory = DiagnosticsGUI::Toggle(dockTotalMemory, "Dock Total Memory: ");
  dockManagedMemory = DiagnosticsGUI::Toggle(dockManagedMemory, "Dock Managed Memory: ");
  DiagnosticsGUI::EndSection();
}

}  // namespace Halcyra
