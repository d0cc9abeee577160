#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/texture2d.h"
#include "engine/gui/gui_content.h"
#include "foundation/diagnostics_panel.h"

namespace Halcyra {

// The shared controls of the diagnostics panels. Each lays out one row and returns the edited value.
class DiagnosticsGUI {
 public:
  // "ON" and "OFF", in this order.
  static const std::vector<engine::GUIContent>& OptionTexts();
  // A 22 × 22 white cross on transparent.
  static const std::shared_ptr<engine::Texture2D>& CloseTexture();
  // Five 16 × 16 images in anchor order: nothing for None, then a white quarter in each corner.
  static const std::vector<engine::GUIContent>& AnchorTextures();

  static bool CloseButton();
  // The label (200 wide), a slider over the range, 10 units of space and the value with two decimals.
  static float SliderLabel(float value, const std::string& label, float minimum, float maximum);
  // SliderLabel for a whole number: a moved value is truncated, an unmoved one comes back exactly.
  static int32_t IntSliderLabel(int32_t value, const std::string& label, float minimum, float maximum);
  // The label and an "ON" / "OFF" strip (200 wide).
  static bool Toggle(bool value, const std::string& label);
  // The label and a strip of the five anchor images; an entry's index is its anchor's number.
  static DiagnosticsDockAnchor Anchor(DiagnosticsDockAnchor anchor, const std::string& label);
  // A column maximumLength high whose bar, length high, stands on its foot.
  static void ChartPillar(float length, float maximumLength);

  // A section of a tab page: the caption, then a box in the skin's text-area style around the rows
  // laid out until EndSection.
  static void BeginSection(const std::string& caption);
  static void EndSection();
};

}  // namespace Halcyra
