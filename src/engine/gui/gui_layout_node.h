#pragma once

#include <vector>

#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/gui/gui_record.h"
#include "engine/gui/gui_style.h"

namespace engine::gui_detail {

// How a command takes part in the layout.
enum class LayoutShape {
  Leaf,      // a control with a measured size
  Space,     // fixed space along its group's axis
  Flexible,  // flexible space: takes what its group has left
  Row,       // a horizontal group
  Column,    // a vertical group
  Area,      // a fixed rectangle whose content is a column
  Scroll,    // a scroll view whose content is a column
  Free,      // a rectangle given by the call (a drawn texture)
  Thumb,     // a slider's thumb, placed from its slider
};

// The layout facts of one command, kept beside it during the pass. Children are linked by index.
struct LayoutNode {
  LayoutShape shape = LayoutShape::Leaf;
  Matrix4x4 matrix = Matrix4x4::identity;  // the GUI matrix at the call
  Vector2 natural;                         // the size it asks for, margins not included
  RectOffset margin;
  RectOffset padding;
  bool fixedWidth = false;
  bool fixedHeight = false;
  bool expandWidth = false;
  bool expandHeight = false;
  int expandWidthOption = -1;  // -1: not given, else 0 or 1
  int expandHeightOption = -1;
  int firstChild = -1;
  int lastChild = -1;
  int nextSibling = -1;
  int area = -1;           // the enclosing area, for Area and Free rectangles
  Rect given;              // Area and Free: the call's rectangle, relative to the enclosing area
  Vector2 contentNatural;  // Scroll: the size its content asks for
  Rect resolved;           // GUI units, once resolved
};

// Resolves every command's rectangle: natural sizes bottom-up, then placement top-down from the
// top-level column (the screen, in GUI units) and from each area, then the GUI matrix of each call.
void ResolveLayout(std::vector<GUICommand>& commands, std::vector<LayoutNode>& nodes, int rootFirstChild,
                   Rect screen);

}  // namespace engine::gui_detail
