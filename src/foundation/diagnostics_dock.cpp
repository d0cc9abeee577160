/*
 * Draws registered items in four passes, one for each screen corner, over areas of the same size.
 * Every pass sets the text alignment on one shared style, opens an area, pushes its content
 * towards the corner with flexible spaces and lets the items anchored there draw themselves. The
 * order of Begin and End calls must stay mirrored.
 */
#include "foundation/diagnostics_dock.h"

#include "engine/gui/gui.h"
#include "engine/gui/gui_layout.h"
#include "foundation/diagnostics_system.h"

namespace Halcyra {

using engine::GUILayout;
using engine::TextAnchor;

// The item must not be null, as DrawItems dereferences it unchecked; an item added twice is drawn
// twice.
void DiagnosticsDock::AddItem(std::shared_ptr<IDiagnosticsDockItem> item) {
  items_.push_back(std::move(item));
}

void DiagnosticsDock::DrawItems(DiagnosticsDockAnchor anchor) {
  for (const auto& item : items_) {
    // The anchor is asked for on every draw, so a changed setting moves the item without
    // registering it again. The style is passed as mutable, and what one item sets, such as a font
    // size, stays for the next.
    if (item->DockAnchor() == anchor) item->DrawDock(*dockStyle_);
  }
}

void DiagnosticsDock::Draw() {
  // Fetched once, on the first draw, and kept in the member that the alignments below are written
  // to.
  if (!dockStyle_) dockStyle_ = engine::GUI::skin().label;
  const engine::Vector2 reference = DiagnosticsSystem::ReferenceSize();
  const engine::Rect whole(0, 0, reference.x, reference.y);

  dockStyle_->alignment = TextAnchor::UpperLeft;
  GUILayout::BeginArea(whole);
  DrawItems(DiagnosticsDockAnchor::TopLeft);
  GUILayout::EndArea();

  dockStyle_->alignment = TextAnchor::UpperRight;
  GUILayout::BeginArea(whole);
  GUILayout::BeginHorizontal();
  GUILayout::FlexibleSpace();
  GUILayout::BeginVertical();
  DrawItems(DiagnosticsDockAnchor::TopRight);
  GUILayout::EndVertical();
  GUILayout::EndHorizontal();
  GUILayout::EndArea();

  dockStyle_->alignment = TextAnchor::LowerLeft;
  GUILayout::BeginArea(whole);
  GUILayout::BeginVertical();
  GUILayout::FlexibleSpace();
  DrawItems(DiagnosticsDockAnchor::BottomLeft);
  GUILayout::EndVertical();
  GUILayout::EndArea();

  dockStyle_->alignment = TextAnchor::LowerRight;
  GUILayout::BeginArea(whole);
  // This space pushes the row down to the bottom edge; the one inside the row pushes the column to
  // the right.
  GUILayout::FlexibleSpace();
  GUILayout::BeginHorizontal();
  GUILayout::FlexibleSpace();
  GUILayout::BeginVertical();
  DrawItems(DiagnosticsDockAnchor::BottomRight);
  GUILayout::EndVertical();
  GUILayout::EndHorizontal();
  GUILayout::EndArea();
}

}  // namespace Halcyra
