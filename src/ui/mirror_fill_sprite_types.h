#pragma once

#include "widgets/ui_sprite_geometry.h"

// The sprite types 5 to 10 the game adds to the widget package's basic sprite, so that a symmetric
// picture needs only half or a quarter of it in the atlas. Each appends its quads to the geometry with
// the drawing's colour; the picture's inner edge (tx1 across, ty0 up) meets its mirror image at the
// centre lines. They are the fill operations of their type numbers from the start of the program.
class MirrorFillSpriteTypes {
 public:
  using Drawing = widgets::UISpriteDrawing;
  using Geometry = widgets::UIGeometry;

  // 5: the left half plain, the right half mirrored left to right.
  static void MirrorFill(const Drawing& drawing, Geometry& out);
  // 6: MirrorFill's two quads cut to the fill amount from the centre line outward, texture
  // coordinates in proportion; 1 is exactly MirrorFill, 0 nothing.
  static void MirrorFilledFill(const Drawing& drawing, Geometry& out);
  // 7: the sliced layout with each quad radially filled (360, clockwise from the top) to the fill
  // amount; 1 is exactly sliced, 0 nothing.
  static void SlicedFilledFill(const Drawing& drawing, Geometry& out);
  // 8: the upper half plain, then the lower half mirrored top to bottom.
  static void MirrorVerticallyFill(const Drawing& drawing, Geometry& out);
  // 9: upper left plain, upper right mirrored across, lower left mirrored down, lower right both.
  static void MirrorHorizonVerticallyFill(const Drawing& drawing, Geometry& out);
  // 10: the left half sliced by the left, bottom and top borders (the left one shrunk to the half),
  // mirrored onto the right as MirrorFill does; each quad radially filled as in 7.
  static void MirrorHorizonSlicedFill(const Drawing& drawing, Geometry& out);
};
