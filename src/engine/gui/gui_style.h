#pragma once

#include <memory>
#include <string>

#include "engine/assets/texture2d.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"

namespace engine {

// Widths of the four sides of a box, in GUI units.
struct RectOffset {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  constexpr float horizontal() const { return left + right; }
  constexpr float vertical() const { return top + bottom; }
};

// Where a control's content sits inside its rectangle.
enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

// The look of a control in one of its states.
struct GUIStyleState {
  std::shared_ptr<Texture2D> background;  // stretched over the control's rectangle; none draws nothing
  Color textColor = Color::black;
};

// How a control is drawn and how much room it asks for. A plain value: copying a style gives an
// independent style.
struct GUIStyle {
  std::string name;
  // normal, hover (pointer over it), active (held down), and the same three while the control is on
  // (a selected toolbar entry, a toggle that is on).
  GUIStyleState normal, hover, active, onNormal, onHover, onActive;
  RectOffset padding;  // between the rectangle's edge and the content
  RectOffset margin;   // between the rectangle and its neighbours in a layout group
  RectOffset border;   // the part of the background that is not stretched
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  int fontSize = 0;        // 0: the skin's font size (docs/gui.md)
  float fixedWidth = 0;    // above 0: the control is exactly this wide, padding included
  float fixedHeight = 0;   // above 0: the control is exactly this high, padding included
  bool imageOnly = false;  // shows the content's image and not its text
  Vector2 contentOffset;   // moves the content inside the rectangle when drawn
  bool richText = false;   // the text carries <b>, <i>, <size=..> and <color=..> tags

  GUIStyle() = default;
  explicit GUIStyle(std::string style_name) : name(std::move(style_name)) {}

  // The empty style: no background, no padding or margins.
  static const GUIStyle& none();
};

}  // namespace engine
