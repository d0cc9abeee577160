/*
 * Hands out one shared empty style, made at first use and never destroyed.
 */
#include "engine/gui/gui_style.h"

namespace engine {

const GUIStyle& GUIStyle::none() {
  static const GUIStyle* style = new GUIStyle("none");
  return *style;
}

}  // namespace engine
