#pragma once

#include <memory>

#include "engine/assets/texture2d.h"
#include "engine/core/math/color.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/rect.h"
#include "engine/gui/gui_record.h"
#include "engine/gui/gui_skin.h"

namespace engine {

// The immediate-mode GUI's state and its drawing outside layout. Positions are GUI units, measured
// from the top-left corner; the GUI matrix maps them to screen pixels. Nothing is drawn: each call
// becomes a command of the pass's record (GUIRecorder). Main thread, in OnGUI.
class GUI {
 public:
  // Tints everything laid out after it is set; white at the start of each pass.
  static Color color();
  static void set_color(Color color);
  // Identity at the start of each pass.
  static Matrix4x4 matrix();
  static void set_matrix(const Matrix4x4& matrix);
  static GUISkin& skin();

  // Draws the texture over the rectangle, which is relative to the enclosing area (or the screen).
  static void DrawTexture(Rect position, std::shared_ptr<Texture2D> image,
                          ScaleMode scaleMode = ScaleMode::StretchToFill, bool alphaBlend = true);
};

}  // namespace engine
