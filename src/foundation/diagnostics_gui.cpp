/*
 * Lays out the small controls that the diagnostics panels are built from. The controls are
 * stateless: the caller passes the current value, the control draws it and returns the value after
 * input, and the caller must store that result or the edit is lost. Shared texts and images are
 * created on first use and kept for the rest of the program.
 */
#include "foundation/diagnostics_gui.h"

#include <algorithm>
#include <cmath>

#include "base/composite_format.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_layout.h"
#include "foundation/diagnostics_skin.h"
#include "render/texture_maker.h"

namespace Halcyra {

using engine::GUILayout;

const std::vector<engine::GUIContent>& DiagnosticsGUI::OptionTexts() {
  // Allocated and never deleted, so no destructor runs at exit while other static objects might
  // still use it. The same holds for the textures below.
  static const auto* texts = new std::vector<engine::GUIContent>{"ON", "OFF"};
  return *texts;
}

const std::shared_ptr<engine::Texture2D>& DiagnosticsGUI::CloseTexture() {
  static const auto* texture = new std::shared_ptr<engine::Texture2D>(
      TextureMaker::Cross(22, 4, engine::Color::white, engine::Color::clear));
  return *texture;
}

// The order must match the numbering of DiagnosticsDockAnchor, as Anchor converts between index
// and enumerator by a plain cast.
const std::vector<engine::GUIContent>& DiagnosticsGUI::AnchorTextures() {
  static const auto* textures = [] {
    const engine::Color fg = engine::Color::white;
    const engine::Color bg = engine::Color::clear;
    return new std::vector<engine::GUIContent>{
        TextureMaker::Monochromatic(16, bg), TextureMaker::CornerTopLeft(16, fg, bg),
        TextureMaker::CornerTopRight(16, fg, bg), TextureMaker::CornerBottomLeft(16, fg, bg),
        TextureMaker::CornerBottomRight(16, fg, bg)};
  }();
  return *textures;
}

bool DiagnosticsGUI::CloseButton() {
  return GUILayout::Button(CloseTexture(), DiagnosticsSkin::CloseButton());
}

float DiagnosticsGUI::SliderLabel(float value, const std::string& label, float minimum, float maximum) {
  GUILayout::BeginHorizontal();
  GUILayout::Label(label, {GUILayout::Width(200)});
  // Assigned before the number is drawn, so the row shows the moved value at once.
  value = GUILayout::HorizontalSlider(value, minimum, maximum, DiagnosticsSkin::BenchSlider(),
                                      DiagnosticsSkin::BenchSliderThumb());
  GUILayout::Space(10);
  GUILayout::Label(base::Format("{0:F2}", value), {GUILayout::ExpandWidth(false)});
  GUILayout::EndHorizontal();
  return value;
}

int32_t DiagnosticsGUI::IntSliderLabel(int32_t value, const std::string& label, float minimum,
                                       float maximum) {
  const float shown = static_cast<float>(value);
  const float moved = SliderLabel(shown, label, minimum, maximum);
  // A float cannot hold every int32_t: 16777217 becomes 16777216. Returning the original when
  // nothing moved keeps such a value from drifting on each draw.
  if (moved == shown) return value;
  // 12.9 becomes 12. The upper bound is the largest float below 2^31, since casting anything
  // larger to int32_t would be undefined.
  return static_cast<int32_t>(std::clamp(std::trunc(moved), -2147483648.0f, 2147483520.0f));
}

bool DiagnosticsGUI::Toggle(bool value, const std::string& label) {
  GUILayout::BeginHorizontal();
  GUILayout::Label(label);
  // Index 0 is "ON" and 1 is "OFF", so true maps to 0; the return below reverses this.
  const int selected = GUILayout::Toolbar(value ? 0 : 1, OptionTexts(), DiagnosticsSkin::BenchToggle(),
                                          {GUILayout::Width(200)});
  GUILayout::EndHorizontal();
  return selected == 0;
}

DiagnosticsDockAnchor DiagnosticsGUI::Anchor(DiagnosticsDockAnchor anchor, const std::string& label) {
  GUILayout::BeginHorizontal();
  GUILayout::Label(label);
  const int selected =
      GUILayout::Toolbar(static_cast<int>(anchor), AnchorTextures(), DiagnosticsSkin::AnchorToolbar());
  GUILayout::EndHorizontal();
  return static_cast<DiagnosticsDockAnchor>(selected);
}

void DiagnosticsGUI::ChartPillar(float length, float maximumLength) {
  GUILayout::BeginVertical({GUILayout::Height(maximumLength)});
  // The space above fills the rest of the column: a length of 30 in 100 leaves 70. The length must
  // lie between 0 and maximumLength.
  GUILayout::Space(maximumLength - length);
  GUILayout::Label(engine::GUIContent(), DiagnosticsSkin::ChartPillar(), {GUILayout::Height(length)});
  GUILayout::EndVertical();
}

// Opens a vertical group that stays open on return, so every call needs its EndSection.
void DiagnosticsGUI::BeginSection(const std::string& caption) {
  GUILayout::Label(caption);
  GUILayout::BeginVertical(engine::GUI::skin().textArea);
}

void DiagnosticsGUI::EndSection() { GUILayout::EndVertical(); }

}  // namespace Halcyra
