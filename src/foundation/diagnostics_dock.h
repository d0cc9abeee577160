#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/gui/gui_style.h"
#include "foundation/diagnostics_panel.h"

namespace Halcyra {

// The read-outs pinned to the corners of the reference area.
class DiagnosticsDock {
 public:
  void AddItem(std::shared_ptr<IDiagnosticsDockItem> item);
  // One area over the whole reference area per corner, whose items stack towards that corner in the
  // order they were added; items anchored None show nowhere.
  void Draw();

 private:
  void DrawItems(DiagnosticsDockAnchor anchor);

  std::vector<std::shared_ptr<IDiagnosticsDockItem>> items_;
  std::optional<engine::GUIStyle> dockStyle_;
};

}  // namespace Halcyra
