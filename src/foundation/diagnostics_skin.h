#pragma once

#include "engine/gui/gui_style.h"

namespace Halcyra {

// The looks of the diagnostics overlay: copies of the GUI skin's styles with the overlay's greys,
// built from the skin in use on first access. Each accessor gives the style to read or change.
class DiagnosticsSkin {
 public:
  static engine::GUIStyle& BenchPanel();
  static engine::GUIStyle& BenchTitle();
  static engine::GUIStyle& BenchTitleLabel();
  static engine::GUIStyle& BenchTabbar();
  static engine::GUIStyle& BenchContent();
  static engine::GUIStyle& BenchButton();
  static engine::GUIStyle& BenchToggle();
  static engine::GUIStyle& BenchSlider();
  static engine::GUIStyle& BenchSliderThumb();
  static engine::GUIStyle& CloseButton();
  static engine::GUIStyle& AnchorToolbar();
  static engine::GUIStyle& ChartPillar();
  static engine::GUIStyle& LogIcon();
  static engine::GUIStyle& LogItemEvenLine();
  static engine::GUIStyle& LogItemOddLine();
};

}  // namespace Halcyra
