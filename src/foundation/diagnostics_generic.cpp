/*
 * Formats facts about the device, display and application as text lines and shows them in the dock
 * and in a tab. The file-local line builders query the engine on each call and are shared by both
 * views, so the two always word a fact alike. The tab also edits the settings: two tip options,
 * which other code reads through the accessors, and the dock's anchor, font size and line
 * switches, which DrawDock obeys on its next call.
 */
#include "foundation/diagnostics_generic.h"

#include "base/composite_format.h"
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/core/system_info.h"
#include "engine/gui/gui_layout.h"
#include "foundation/diagnostics_gui.h"

namespace Halcyra {

namespace {

using engine::GUILayout;
using engine::SystemInfo;

std::string CpuLine() {
  return base::Format("CPU: {0} [{1}] cores", SystemInfo::processorType(), SystemInfo::processorCount());
}

std::string GpuLine() {
  return base::Format("GPU: {0}, API: {1}", SystemInfo::graphicsDeviceName(),
                      SystemInfo::graphicsDeviceVersion());
}

std::string MemoryLine() {
  return base::Format("Memory: {0} MB, Graphics Memory: {1} MB", SystemInfo::systemMemorySize(),
                      SystemInfo::graphicsMemorySize());
}

// Puts the display's resolution and refresh rate beside the size of the window, since the two
// differ when the program does not fill the display.
std::string ScreenLine() {
  const engine::Resolution display = engine::Screen::currentResolution();
  return base::Format("Screen: {0}x{1}@{2}Hz, Window: {3}x{4}, DPI: {5}", display.width, display.height,
                      display.refreshRate, engine::Screen::width(), engine::Screen::height(),
                      engine::Screen::dpi());
}

}  // namespace

// Registers all the public settings once, on the first call; the device facts are queried live and
// are not part of the record.
const engine::RecordInfo& DiagnosticsGeneric::StaticRecord() {
  static const engine::RecordInfo info = engine::MakeRecord<DiagnosticsGeneric>(
      "Halcyra.DiagnosticsGeneric", [](engine::RecordBuilder<DiagnosticsGeneric>& record) {
        using G = DiagnosticsGeneric;
        record.Field("hotspotTips", &G::hotspotTips)
            .Field("errorTips", &G::errorTips)
            .Field("dockAnchor", &G::dockAnchor)
            .Field("dockFontSize", &G::dockFontSize)
            .Field("dockDeviceCPU", &G::dockDeviceCPU)
            .Field("dockDeviceGPU", &G::dockDeviceGPU)
            .Field("dockDeviceMemory", &G::dockDeviceMemory)
            .Field("dockDeviceScreen", &G::dockDeviceScreen);
      });
  return info;
}

// A fixed table rather than a division by ten: a level that is not listed, such as 45, gives
// "unknown" and not "4.5". A new level needs its own case.
std::string DiagnosticsGeneric::ShaderLevelText(int level) {
  switch (level) {
    case 20:
      return "2.0";
    case 30:
      return "3.0";
    case 40:
      return "4.0";
    case 41:
      return "4.1";
    case 50:
      return "5.0";
    default:
      return "unknown";
  }
}

void DiagnosticsGeneric::DrawDock(engine::GUIStyle& style) {
  // The style is shared with the other dock items and keeps what was last written to it, so the
  // size is set before the first label.
  style.fontSize = dockFontSize;
  if (dockDeviceCPU) GUILayout::Label(CpuLine(), style);
  // One switch governs two lines; the shader level is shown in the dock but not in the tab.
  if (dockDeviceGPU) {
    GUILayout::Label(GpuLine(), style);
    GUILayout::Label("GPU: SM: " + ShaderLevelText(SystemInfo::graphicsShaderLevel()), style);
  }
  if (dockDeviceMemory) GUILayout::Label(MemoryLine(), style);
  if (dockDeviceScreen) GUILayout::Label(ScreenLine(), style);
}

// The device lines appear here whatever the dock switches say, as those apply to DrawDock alone.
void DiagnosticsGeneric::DrawTab() {
  DiagnosticsGUI::BeginSection("System: ");
  GUILayout::Label(CpuLine());
  GUILayout::Label(GpuLine());
  GUILayout::Label(MemoryLine());
  GUILayout::Label(ScreenLine());
  DiagnosticsGUI::EndSection();

  DiagnosticsGUI::BeginSection("Application: ");
  GUILayout::Label("Application version: " + engine::Application::version());
  GUILayout::Label("Engine version: " + engine::Application::engineVersion());
  GUILayout::Label("Company: " + engine::Application::companyName());
  GUILayout::Label("Product: " + engine::Application::productName());
  GUILayout::Label("Language: " + engine::Application::systemLanguage());
  DiagnosticsGUI::EndSection();

  // These toggles just store the choice; nothing in this class draws the tips.
  DiagnosticsGUI::BeginSection("Workbench: ");
  hotspotTips = DiagnosticsGUI::Toggle(hotspotTips, "HotSpot Tips");
  errorTips = DiagnosticsGUI::Toggle(errorTips, "Error Tips");
  DiagnosticsGUI::EndSection();

  DiagnosticsGUI::BeginSection("Docker: ");
  // Picking None takes the panel out of the dock, because the dock draws an item just for the
  // corner it names.
  dockAnchor = DiagnosticsGUI::Anchor(dockAnchor, "Dock Anchor");
  dockFontSize = DiagnosticsGUI::IntSliderLabel(dockFontSize, "Dock Font Size", 5, 25);
  dockDeviceCPU = DiagnosticsGUI::Toggle(dockDeviceCPU, "Dock Device CPU");
  dockDeviceGPU = DiagnosticsGUI::Toggle(dockDeviceGPU, "Dock Device GPU");
  dockDeviceMemory = DiagnosticsGUI::Toggle(dockDeviceMemory, "Dock Device Memory");
  dockDeviceScreen = DiagnosticsGUI::Toggle(dockDeviceScreen, "Dock Device Screen");
  DiagnosticsGUI::EndSection();
}

}  // namespace Halcyra
