#pragma once

#include <memory>
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/gui/gui_content.h"
#include "foundation/diagnostics_panel.h"

namespace Halcyra {

// The window "Diagnostics Bench": a title row with a close button, a tab strip and the selected tab's
// page in a scroll view whose position all tabs share.
class DiagnosticsBench {
 public:
  void AddTab(std::shared_ptr<IDiagnosticsBenchTab> tab);
  // Lays out the window; false once its close button was pressed in this pass.
  bool Draw();

 private:
  std::vector<std::shared_ptr<IDiagnosticsBenchTab>> tabs_;
  std::vector<engine::GUIContent> tabNames_;
  bool tabsChanged_ = false;
  int selectedTab_ = 0;
  engine::Vector2 scrollPosition_;
};

}  // namespace Halcyra
