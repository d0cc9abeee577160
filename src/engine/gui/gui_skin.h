#pragma once

#include "engine/gui/gui_style.h"

namespace engine {

// The styles controls take when none is given, and the font size of styles that name none. The
// default skin's looks are listed in docs/gui.md.
struct GUISkin {
  int fontSize = 14;
  GUIStyle window;
  GUIStyle box;
  GUIStyle label;
  GUIStyle button;
  GUIStyle horizontalSlider;
  GUIStyle horizontalSliderThumb;
  GUIStyle textArea;
  GUIStyle textField;

  static GUISkin Default();
};

}  // namespace engine
