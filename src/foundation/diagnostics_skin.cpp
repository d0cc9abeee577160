/*
 * Builds the overlay's set of GUI styles and hands them out by reference. The first accessor call
 * takes the GUI skin in use at that moment, copies the styles it needs, and recolours them through
 * the small helpers below; later calls return the same objects. The skin's own styles stay
 * untouched, because the changes go to copies. A skin set after that first call has no effect on
 * these styles.
 */
#include "foundation/diagnostics_skin.h"

#include "engine/gui/gui.h"
#include "render/texture_maker.h"

namespace Halcyra {

namespace {

using engine::GUIStyle;

struct Styles {
  GUIStyle benchPanel, benchTitle, benchTitleLabel, benchTabbar, benchContent, benchButton, benchToggle,
      benchSlider, benchSliderThumb, closeButton, anchorToolbar, chartPillar, logIcon, logItemEvenLine,
      logItemOddLine;
};

// Greys run from 0 for black to 1 for white.
void Background(engine::GUIStyleState& state, float grey) { state.background = TextureMaker::Gray(grey); }

void TextGrey(engine::GUIStyleState& state, float grey) {
  state.textColor = engine::Color(grey, grey, grey, 1);
}

// Copies by value, so whatever the caller does not override, such as font or margins, keeps the
// skin's setting.
GUIStyle Copy(const GUIStyle& base, const char* name) {
  GUIStyle style = base;
  style.name = name;
  return style;
}

// Backgrounds for normal, hover and pressed.
void Backgrounds(GUIStyle& style, float normal, float hover, float pressed) {
  Background(style.normal, normal);
  Background(style.hover, hover);
  Background(style.active, pressed);
}

// The "on" states apply while a control is switched on or selected. A style that never passes
// through here keeps the skin's look for them.
void SelectedBackgrounds(GUIStyle& style, float normal, float hover, float pressed) {
  Background(style.onNormal, normal);
  Background(style.onHover, hover);
  Background(style.onActive, pressed);
}

// One grey serves all three states, so hovering or pressing shows in the background alone.
void Texts(GUIStyle& style, float grey) {
  for (engine::GUIStyleState* state : {&style.normal, &style.hover, &style.active}) TextGrey(*state, grey);
}

void SelectedTexts(GUIStyle& style, float grey) {
  for (engine::GUIStyleState* state : {&style.onNormal, &style.onHover, &style.onActive})
    TextGrey(*state, grey);
}

// Zero border widths leave no edge strips of the background to be kept unstretched.
void NoBorder(GUIStyle& style) { style.border = {}; }

// Each Copy replaces the whole style, so it has to come before the adjustments to that style;
// moved below them, it would wipe them out.
Styles Build(const engine::GUISkin& skin) {
  Styles s;
  s.benchPanel = Copy(skin.window, "BenchPanel");
  s.benchPanel.padding = {};
  Background(s.benchPanel.normal, 0.114f);

  s.benchTitle = Copy(skin.box, "BenchTitle");
  NoBorder(s.benchTitle);
  s.benchTitle.margin.bottom = 10;
  s.benchTitle.padding.top = 5;
  s.benchTitle.padding.bottom = 5;
  Background(s.benchTitle.normal, 0.215f);

  s.benchTitleLabel = Copy(skin.label, "BenchTitleLabel");
  s.benchTitleLabel.alignment = engine::TextAnchor::MiddleCenter;
  s.benchTitleLabel.bold = true;
  s.benchTitleLabel.fontSize = 16;
  NoBorder(s.benchTitleLabel);
  s.benchTitleLabel.margin = {};
  s.benchTitleLabel.padding.top = 2;

  s.benchTabbar = Copy(skin.button, "BenchTabbar");
  Backgrounds(s.benchTabbar, 0.27f, 0.35f, 0.55f);
  // Equal greys in all three states: the selected tab does not react to hovering or pressing,
  // while the others brighten from 0.27 to 0.35 and 0.55.
  SelectedBackgrounds(s.benchTabbar, 0.44f, 0.44f, 0.44f);
  Texts(s.benchTabbar, 0.6f);
  SelectedTexts(s.benchTabbar, 0.95f);

  s.benchContent = Copy(skin.box, "BenchContent");

  s.benchButton = Copy(skin.button, "BenchButton");
  Backgrounds(s.benchButton, 0.27f, 0.35f, 0.55f);
  Texts(s.benchButton, 0.95f);

  s.benchToggle = Copy(skin.button, "BenchToggle");
  Backgrounds(s.benchToggle, 0.27f, 0.35f, 0.55f);
  Texts(s.benchToggle, 0.6f);
  // Switched on, the toggle turns light (0.8 to 1.0), so its text drops to 0.45 to stay readable;
  // switched off, 0.6 text stands on a 0.27 background.
  SelectedBackgrounds(s.benchToggle, 0.8f, 0.9f, 1.0f);
  SelectedTexts(s.benchToggle, 0.45f);

  s.benchSlider = Copy(skin.horizontalSlider, "BenchSlider");
  Background(s.benchSlider.normal, 0.33f);

  s.benchSliderThumb = Copy(skin.horizontalSliderThumb, "BenchSliderThumb");
  Backgrounds(s.benchSliderThumb, 0.77f, 0.87f, 0.97f);

  s.closeButton = Copy(skin.button, "CloseButton");
  s.closeButton.fixedWidth = s.closeButton.fixedHeight = 22;
  Backgrounds(s.closeButton, 0.27f, 0.35f, 0.55f);
  Texts(s.closeButton, 0.95f);

  s.anchorToolbar = Copy(skin.button, "AnchorToolbar");
  NoBorder(s.anchorToolbar);
  s.anchorToolbar.margin.left = s.anchorToolbar.margin.right = 5;
  s.anchorToolbar.padding = {};
  // Fixed sizes override the layout's own measure, so each cell is a square of 16 units whatever
  // it holds.
  s.anchorToolbar.fixedWidth = s.anchorToolbar.fixedHeight = 16;
  Backgrounds(s.anchorToolbar, 0.15f, 0.25f, 0.35f);
  SelectedBackgrounds(s.anchorToolbar, 0.4f, 0.5f, 0.6f);

  s.chartPillar = Copy(skin.label, "ChartPillar");
  s.chartPillar.imageOnly = true;
  NoBorder(s.chartPillar);
  s.chartPillar.margin.left = s.chartPillar.margin.right = 2;
  s.chartPillar.padding = {};
  Background(s.chartPillar.normal, 1.0f);

  s.logIcon = Copy(skin.label, "LogIcon");
  s.logIcon.imageOnly = true;
  s.logIcon.contentOffset = {2, 2};
  s.logIcon.fixedWidth = s.logIcon.fixedHeight = 16;

  // The two line styles start from an empty style, not from the skin, so they carry no inherited
  // padding, margin or hover look. Their greys, 0.2 and 0.1, tell neighbouring lines apart.
  s.logItemEvenLine = GUIStyle("LogItemEvenLine");
  Background(s.logItemEvenLine.normal, 0.2f);
  s.logItemOddLine = GUIStyle("LogItemOddLine");
  Background(s.logItemOddLine.normal, 0.1f);
  return s;
}

// The styles are allocated once and never deleted, so the references handed out stay valid until
// the program ends, even during the destruction of other static objects. The GUI skin must be
// ready by the first call, as it is read only then.
Styles& Get() {
  static Styles* styles = new Styles(Build(engine::GUI::skin()));
  return *styles;
}

}  // namespace

// The accessors return the shared object itself: a change made through one of them is seen by
// every later user of that style.
GUIStyle& DiagnosticsSkin::BenchPanel() { return Get().benchPanel; }
GUIStyle& DiagnosticsSkin::BenchTitle() { return Get().benchTitle; }
GUIStyle& DiagnosticsSkin::BenchTitleLabel() { return Get().benchTitleLabel; }
GUIStyle& DiagnosticsSkin::BenchTabbar() { return Get().benchTabbar; }
GUIStyle& DiagnosticsSkin::BenchContent() { return Get().benchContent; }
GUIStyle& DiagnosticsSkin::BenchButton() { return Get().benchButton; }
GUIStyle& DiagnosticsSkin::BenchToggle() { return Get().benchToggle; }
GUIStyle& DiagnosticsSkin::BenchSlider() { return Get().benchSlider; }
GUIStyle& DiagnosticsSkin::BenchSliderThumb() { return Get().benchSliderThumb; }
GUIStyle& DiagnosticsSkin::CloseButton() { return Get().closeButton; }
GUIStyle& DiagnosticsSkin::AnchorToolbar() { return Get().anchorToolbar; }
GUIStyle& DiagnosticsSkin::ChartPillar() { return Get().chartPillar; }
GUIStyle& DiagnosticsSkin::LogIcon() { return Get().logIcon; }
GUIStyle& DiagnosticsSkin::LogItemEvenLine() { return Get().logItemEvenLine; }
GUIStyle& DiagnosticsSkin::LogItemOddLine() { return Get().logItemOddLine; }

}  // namespace Halcyra
