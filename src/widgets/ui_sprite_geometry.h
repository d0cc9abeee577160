#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector4.h"

namespace widgets {

// A rectangle by its edges: left, bottom, right, top.
struct UIRect {
  float x0 = 0.0f;
  float y0 = 0.0f;
  float x1 = 0.0f;
  float y1 = 0.0f;
};

// One quad of a sprite's geometry: positions in the widget's space and texture coordinates, corner by
// corner in the order lower left, upper left, upper right, lower right.
struct UIQuad {
  std::array<engine::Vector2, 4> xy;
  std::array<engine::Vector2, 4> uv;
};

// The quad of a rectangle and its texture rectangle.
UIQuad MakeQuad(const UIRect& xy, const UIRect& uv);

// What a sprite draws: vertices, texture coordinates and colours, four of each per quad.
struct UIGeometry {
  std::vector<engine::Vector3> verts;
  std::vector<engine::Vector2> uvs;
  std::vector<engine::Color> cols;

  void Clear();
  size_t quadCount() const { return verts.size() / 4; }
  void Add(const UIQuad& quad, const engine::Color& color);
};

enum class FillDirection : int32_t {
  Horizontal = 0,
  Vertical = 1,
  Radial90 = 2,
  Radial180 = 3,
  Radial360 = 4
};

// What a basic sprite hands its fill operation.
struct UISpriteDrawing {
  UIRect rect;               // the widget's rectangle (pivot applied) less the sprite's padding
  UIRect uv;                 // the sprite's rectangle in its texture, 0 to 1 from the lower left
  engine::Vector4 border;    // left, bottom, right, top: the parts a sliced sprite keeps, in pixels
  engine::Vector4 uvBorder;  // the same in texture coordinates
  engine::Vector2 tileSize;  // the picture's own size in pixels
  engine::Color color;       // the widget's colour with its final alpha
  float fillAmount = 1.0f;
  FillDirection fillDirection = FillDirection::Radial360;
  bool invert = false;

  bool hasBorder() const {
    return border.x != 0.0f || border.y != 0.0f || border.z != 0.0f || border.w != 0.0f;
  }
};

// The widget package's fill operations, by sprite type. Simple: one quad. Sliced (and advanced): nine
// quads, borders shrunk in proportion where the rectangle is smaller than two of them (a sprite without
// borders is one quad). Tiled: tiles of the picture's size from the lower left, the last ones cut; a
// picture under one pixel, or more than kMaxVertices vertices, builds nothing. Filled: see FilledFill.
void SimpleFill(const UISpriteDrawing& drawing, UIGeometry& out);
void SlicedFill(const UISpriteDrawing& drawing, UIGeometry& out);
void TiledFill(const UISpriteDrawing& drawing, UIGeometry& out);
// The fill amount's part of the picture: horizontal from the left (inverted: from the right), vertical
// from the bottom (inverted: from the top), radial 90 around the lower-left corner from its left edge,
// radial 180 around the bottom centre from the left, radial 360 around the centre from the top, each
// clockwise (inverted: counter-clockwise, radial 90 from its bottom edge and 180 from the right). An
// amount of 1 is the simple quad, 0 nothing.
void FilledFill(const UISpriteDrawing& drawing, UIGeometry& out);

// The sliced layout's quads, appended to `quads`, for fill operations that build on it.
void SlicedQuads(const UISpriteDrawing& drawing, std::vector<UIQuad>& quads);

// Cuts the quad radially around the corner `pivot`, sweeping from its neighbour `start` towards the other
// neighbour, to the amount's share of the quarter turn (angles measured in the quad's own unit square,
// so 0.5 reaches the opposite corner). The cut quad may repeat a corner. False, leaving the quad as it
// was, when the amount leaves nothing (0 or less); 1 or more keeps the whole quad.
bool RadialCut(UIQuad& quad, int pivot, int start, float amount);
// The radial 360 fill of one quad at the amount, as FilledFill builds it: up to four quads.
void RadialFill360(const UIQuad& quad, float amount, bool invert, const engine::Color& color,
                   UIGeometry& out);

// The most vertices a sprite's geometry holds (one mesh's limit).
inline constexpr size_t kMaxVertices = 65000;

}  // namespace widgets
