#pragma once

#include <cstdint>
#include <string>

#include "engine/gui/gui_style.h"

namespace Halcyra {

// Where a dock item shows; the numbers are what scenes store.
enum class DiagnosticsDockAnchor : int32_t {
  None = 0,
  TopLeft = 1,
  TopRight = 2,
  BottomLeft = 3,
  BottomRight = 4
};

// A panel that shows read-outs in a corner of the diagnostics dock.
class IDiagnosticsDockItem {
 public:
  virtual ~IDiagnosticsDockItem() = default;
  virtual DiagnosticsDockAnchor DockAnchor() const = 0;
  // Lays out the item's lines in the dock's style, whose font size the item may set.
  virtual void DrawDock(engine::GUIStyle& style) = 0;
};

// A panel with a page in the diagnostics bench.
class IDiagnosticsBenchTab {
 public:
  virtual ~IDiagnosticsBenchTab() = default;
  virtual std::string TabName() const = 0;
  virtual void DrawTab() = 0;
};

}  // namespace Halcyra
