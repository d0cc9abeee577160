/*
 * Chooses a label's pivot from whether its text wraps, through two mappings that change the
 * horizontal side and keep the vertical one. Update compares the label's text with the last one
 * handled, so wrapping is worked out once per text change and not every frame.
 */
#include "ui/ui_label_muti_line_left.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "widgets/ui_pivot.h"

namespace Vesk {

ENGINE_DEFINE_TYPE(UILabelMutiLineLeft, "Vesk.UILabelMutiLineLeft")

namespace {

using widgets::Pivot;

Pivot OneLinePivot(Pivot pivot) {
  switch (pivot) {
    case Pivot::TopLeft:
      return Pivot::Top;
    case Pivot::Left:
      return Pivot::Center;
    case Pivot::BottomLeft:
      return Pivot::Bottom;
    default:
      return pivot;
  }
}

Pivot ManyLinesPivot(Pivot pivot) {
  switch (pivot) {
    case Pivot::Top:
    case Pivot::TopRight:
      return Pivot::TopLeft;
    case Pivot::Center:
    case Pivot::Right:
      return Pivot::Left;
    case Pivot::Bottom:
    case Pivot::BottomRight:
      return Pivot::BottomLeft;
    default:
      return pivot;
  }
}

}  // namespace

void UILabelMutiLineLeft::Start() { label = GetComponent<widgets::UILabel>(); }

void UILabelMutiLineLeft::Update() {
  widgets::UILabel* shown = label.get();
  if (!shown || shown->text() == exeText) return;
  ApplyPivotRule(*shown);
  // Stored even when the rule left the pivot alone, so a text with its own breaks is not searched
  // again each frame.
  exeText = shown->text();
}

void UILabelMutiLineLeft::ApplyPivotRule(widgets::UILabel& shown) const {
  if (shown.text().find('\n') != std::string::npos) return;
  // Line breaks counted below come from wrapping alone.
  const std::string wrapped = shown.WrapText();
  const bool oneLine = std::count(wrapped.begin(), wrapped.end(), '\n') == 0;
  const auto pivot = static_cast<Pivot>(shown.pivot());
  shown.set_pivot(static_cast<int32_t>(oneLine ? OneLinePivot(pivot) : ManyLinesPivot(pivot)));
}

}  // namespace Vesk
