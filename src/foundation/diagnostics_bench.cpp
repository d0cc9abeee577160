#include "foundation/diagnostics_bench.h"

#include "engine/gui/gui_layout.h"
#include "foundation/diagnostics_gui.h"
#include "foundation/diagnostics_skin.h"
#include "foundation/diagnostics_system.h"

namespace Halcyra {

using engine::GUILayout;

void DiagnosticsBench::AddTab(std::shared_ptr<IDiagnosticsBenchTab> tab) {
  tabs_.push_back(std::move(tab));
  tabsChanged_ = true;
}

bool DiagnosticsBench::Draw() {
  const engine::Vector2 reference = DiagnosticsSystem::ReferenceSize();
  GUILayout::BeginArea(engine::Rect(50, 50, reference.x - 100, reference.y - 100),
                       DiagnosticsSkin::BenchPanel());

  GUILayout::BeginHorizontal(DiagnosticsSkin::BenchTitle());
  GUILayout::Space(20);
  GUILayout::Label("Diagnostics Bench", DiagnosticsSkin::BenchTitleLabel());
  const bool closed = DiagnosticsGUI::CloseButton();
  GUILayout::EndHorizontal();

  if (tabsChanged_) {
    tabNames_.clear();
    for (const auto& tab : tabs_) tabNames_.emplace_back(tab->TabName());
    tabsChanged_ = false;
  }
  selectedTab_ = GUILayout::Toolbar(selectedTab_, tabNames_, DiagnosticsSkin::BenchTabbar());

  GUILayout::BeginVertical(DiagnosticsSkin::BenchContent());
  scrollPosition_ = GUILayout::BeginScrollView(scrollPosition_);
  if (selectedTab_ >= 0 && selectedTab_ < static_cast<int>(tabs_.size())) tabs_[selectedTab_]->DrawTab();
  GUILayout::EndScrollView();
  GUILayout::Space(10);
  GUILayout::EndVertical();

  GUILayout::EndArea();
  return !closed;
}

}  // namespace Halcyra
