/*
 * Builds the quads a sprite is drawn with, for several ways of filling a rectangle. A fill
 * function reads a UISpriteDrawing, makes quads with MakeQuad and appends them through
 * UIGeometry::Add, without clearing what is already there. FilledFill settles the empty and full
 * amounts itself and hands the rest to linear or radial cutting. The half and full circle fills
 * split the picture into parts around a common point, give each part its share of the amount and
 * leave the cutting to RadialCut. Positions and texture coordinates are cut by the same factors,
 * so a partial fill crops the picture instead of squeezing it.
 */
#include "widgets/ui_sprite_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace widgets {

namespace {

// Exact at both ends: t = 0 gives a, t = 1 gives b.
float Lerp(float a, float b, float t) { return a * (1.0f - t) + b * t; }

engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Takes the quad by value because RadialCut changes it in place; the caller's quad stays whole.
void AddIfCut(UIQuad quad, int pivot, int start, float amount, const engine::Color& color, UIGeometry& out) {
  if (RadialCut(quad, pivot, start, amount)) out.Add(quad, color);
}

// Scales two opposite borders down together so that they fit the length.
void FitBorders(float length, float& low, float& high) {
  // Borders of 20 and 40 on a length of 30 get a share of 0.5 and become 10 and 20, leaving no
  // middle. A negative length counts as 0, and a sum of 0 or less returns before it could become
  // the divisor.
  const float both = low + high;
  if (both <= length || both <= 0.0f) return;
  const float share = std::max(length, 0.0f) / both;
  low *= share;
  high *= share;
}

void RadialFill180(const UISpriteDrawing& drawing, UIGeometry& out) {
  const UIRect& r = drawing.rect;
  const UIRect& t = drawing.uv;
  const float mx = (r.x0 + r.x1) * 0.5f;
  const float mu = (t.x0 + t.x1) * 0.5f;
  const UIQuad left = MakeQuad({r.x0, r.y0, mx, r.y1}, {t.x0, t.y0, mu, t.y1});
  const UIQuad right = MakeQuad({mx, r.y0, r.x1, r.y1}, {mu, t.y0, t.x1, t.y1});
  // Each half turns through half of the amount: 0.75 gives 1 for the first half and 0.5 for the
  // second. Corner 3 of the left half and corner 0 of the right half are the same point, the
  // bottom centre, so both sweep around it.
  const float first = Clamp01(drawing.fillAmount * 2.0f);
  const float second = Clamp01(drawing.fillAmount * 2.0f - 1.0f);
  if (drawing.invert) {
    AddIfCut(right, 0, 3, first, drawing.color, out);
    AddIfCut(left, 3, 2, second, drawing.color, out);
  } else {
    AddIfCut(left, 3, 0, first, drawing.color, out);
    AddIfCut(right, 0, 1, second, drawing.color, out);
  }
}

void LinearFill(const UISpriteDrawing& drawing, UIGeometry& out) {
  UIRect r = drawing.rect;
  UIRect t = drawing.uv;
  const float f = drawing.fillAmount;
  if (drawing.fillDirection == FillDirection::Horizontal) {
    // Inverted, the right edge stays and the left one moves: for a rectangle from 0 to 100 and an
    // amount of 0.25, x0 becomes 75.
    if (drawing.invert) {
      r.x0 = Lerp(r.x1, r.x0, f);
      t.x0 = Lerp(t.x1, t.x0, f);
    } else {
      r.x1 = Lerp(r.x0, r.x1, f);
      t.x1 = Lerp(t.x0, t.x1, f);
    }
  } else if (drawing.invert) {
    r.y0 = Lerp(r.y1, r.y0, f);
    t.y0 = Lerp(t.y1, t.y0, f);
  } else {
    r.y1 = Lerp(r.y0, r.y1, f);
    t.y1 = Lerp(t.y0, t.y1, f);
  }
  out.Add(MakeQuad(r, t), drawing.color);
}

}  // namespace

// The corner order matters to the radial code: RadialCut takes neighbours in the array as
// neighbours on the outline, and RadialFill360 reads the rectangle back from corners 0 and 2.
UIQuad MakeQuad(const UIRect& xy, const UIRect& uv) {
  return {{engine::Vector2(xy.x0, xy.y0), engine::Vector2(xy.x0, xy.y1), engine::Vector2(xy.x1, xy.y1),
           engine::Vector2(xy.x1, xy.y0)},
          {engine::Vector2(uv.x0, uv.y0), engine::Vector2(uv.x0, uv.y1), engine::Vector2(uv.x1, uv.y1),
           engine::Vector2(uv.x1, uv.y0)}};
}

void UIGeometry::Clear() {
  verts.clear();
  uvs.clear();
  cols.clear();
}

void UIGeometry::Add(const UIQuad& quad, const engine::Color& color) {
  // The three lists grow in step, so one index means the same vertex in all of them and quadCount
  // can divide by four.
  for (int corner = 0; corner < 4; ++corner) {
    verts.emplace_back(quad.xy[corner].x, quad.xy[corner].y, 0.0f);
    uvs.push_back(quad.uv[corner]);
    cols.push_back(color);
  }
}

void SimpleFill(const UISpriteDrawing& drawing, UIGeometry& out) {
  out.Add(MakeQuad(drawing.rect, drawing.uv), drawing.color);
}

void SlicedQuads(const UISpriteDrawing& drawing, std::vector<UIQuad>& quads) {
  const UIRect& r = drawing.rect;
  const UIRect& t = drawing.uv;
  if (!drawing.hasBorder()) {
    quads.push_back(MakeQuad(r, t));
    return;
  }
  float left = drawing.border.x;
  float bottom = drawing.border.y;
  float right = drawing.border.z;
  float top = drawing.border.w;
  // Only the positions shrink. The texture borders are used as given, so a squeezed border still
  // shows its full strip of the texture.
  FitBorders(r.x1 - r.x0, left, right);
  FitBorders(r.y1 - r.y0, bottom, top);
  const std::array<float, 4> xs{r.x0, r.x0 + left, r.x1 - right, r.x1};
  const std::array<float, 4> ys{r.y0, r.y0 + bottom, r.y1 - top, r.y1};
  const std::array<float, 4> us{t.x0, t.x0 + drawing.uvBorder.x, t.x1 - drawing.uvBorder.z, t.x1};
  const std::array<float, 4> vs{t.y0, t.y0 + drawing.uvBorder.y, t.y1 - drawing.uvBorder.w, t.y1};
  // Rows run from the bottom and columns from the left, so a part is found at row * 3 + column,
  // the middle one at 4. Parts without width or height are appended too, which keeps these
  // positions fixed.
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      quads.push_back(MakeQuad({xs[column], ys[row], xs[column + 1], ys[row + 1]},
                               {us[column], vs[row], us[column + 1], vs[row + 1]}));
    }
  }
}

void SlicedFill(const UISpriteDrawing& drawing, UIGeometry& out) {
  std::vector<UIQuad> quads;
  SlicedQuads(drawing, quads);
  for (const UIQuad& quad : quads) out.Add(quad, drawing.color);
}

void TiledFill(const UISpriteDrawing& drawing, UIGeometry& out) {
  const UIRect& r = drawing.rect;
  const UIRect& t = drawing.uv;
  const float tileWidth = drawing.tileSize.x;
  const float tileHeight = drawing.tileSize.y;
  // The negated test also turns away NaN sizes.
  if (!(tileWidth >= 1.0f && tileHeight >= 1.0f)) return;
  const double columns = std::ceil(static_cast<double>(r.x1 - r.x0) / tileWidth);
  const double rows = std::ceil(static_cast<double>(r.y1 - r.y0) / tileHeight);
  // The count is checked as a double before the casts to int, so a huge rectangle with small tiles
  // cannot overflow the loop bounds. At four vertices a tile, the limit allows 16250 tiles.
  if (!(columns > 0.0 && rows > 0.0) || columns * rows * 4.0 > static_cast<double>(kMaxVertices)) return;
  for (int row = 0; row < static_cast<int>(rows); ++row) {
    const float bottom = r.y0 + tileHeight * static_cast<float>(row);
    const float top = std::min(bottom + tileHeight, r.y1);
    const float v1 = Lerp(t.y0, t.y1, (top - bottom) / tileHeight);
    for (int column = 0; column < static_cast<int>(columns); ++column) {
      const float left = r.x0 + tileWidth * static_cast<float>(column);
      // A width of 250 with tiles of 100 makes 3 columns; the last runs from 200 to 250, and u1
      // stops halfway across the texture rectangle. The top row is cut in the same way.
      const float right = std::min(left + tileWidth, r.x1);
      const float u1 = Lerp(t.x0, t.x1, (right - left) / tileWidth);
      out.Add(MakeQuad({left, bottom, right, top}, {t.x0, t.y0, u1, v1}), drawing.color);
    }
  }
}

void FilledFill(const UISpriteDrawing& drawing, UIGeometry& out) {
  const float amount = drawing.fillAmount;
  if (!(amount > 0.0f)) return;
  if (amount >= 1.0f) {
    SimpleFill(drawing, out);
    return;
  }
  switch (drawing.fillDirection) {
    case FillDirection::Horizontal:
    case FillDirection::Vertical:
      LinearFill(drawing, out);
      break;
    case FillDirection::Radial90:
      // The pivot is the lower-left corner; starting at corner 1 sweeps from the left edge,
      // starting at corner 3 from the bottom edge.
      AddIfCut(MakeQuad(drawing.rect, drawing.uv), 0, drawing.invert ? 3 : 1, amount, drawing.color, out);
      break;
    case FillDirection::Radial180:
      RadialFill180(drawing, out);
      break;
    case FillDirection::Radial360:
      RadialFill360(MakeQuad(drawing.rect, drawing.uv), amount, drawing.invert, drawing.color, out);
      break;
  }
}

bool RadialCut(UIQuad& quad, int pivot, int start, float amount) {
  if (!(amount > 0.0f)) return false;
  if (amount >= 1.0f) return true;
  // The pivot must be 0 to 3 and start one of its two neighbours; other is then the neighbour the
  // sweep ends at.
  const int opposite = (pivot + 2) % 4;
  const int other = start == (pivot + 1) % 4 ? (pivot + 3) % 4 : (pivot + 1) % 4;
  // An amount of 1/3 is 30 degrees with a tangent of 0.577: the cut line leaves through the edge
  // from start to opposite, 0.577 of the way along. An amount of 2/3 is 60 degrees with a tangent
  // of 1.732: the line has passed the diagonal and leaves through the edge from other to opposite,
  // 1 / 1.732 = 0.577 of the way along.
  const double tangent = std::tan(static_cast<double>(amount) * std::numbers::pi / 2.0);
  auto cut = [&](std::array<engine::Vector2, 4>& corners) {
    if (tangent <= 1.0) {
      // The cut leaves the triangle pivot, start, and a point on the start's far edge.
      corners[opposite] = Lerp(corners[start], corners[opposite], static_cast<float>(tangent));
      corners[other] = corners[pivot];
    } else {
      corners[other] = Lerp(corners[other], corners[opposite], static_cast<float>(1.0 / tangent));
    }
  };
  cut(quad.xy);
  cut(quad.uv);
  return true;
}

void RadialFill360(const UIQuad& quad, float amount, bool invert, const engine::Color& color,
                   UIGeometry& out) {
  // Only two diagonal corners are read, so the quad must be an upright rectangle; one already cut
  // by RadialCut would lose its shape here.
  const UIRect r{quad.xy[0].x, quad.xy[0].y, quad.xy[2].x, quad.xy[2].y};
  const UIRect t{quad.uv[0].x, quad.uv[0].y, quad.uv[2].x, quad.uv[2].y};
  const float mx = (r.x0 + r.x1) * 0.5f;
  const float my = (r.y0 + r.y1) * 0.5f;
  const float mu = (t.x0 + t.x1) * 0.5f;
  const float mv = (t.y0 + t.y1) * 0.5f;
  const UIQuad upperRight = MakeQuad({mx, my, r.x1, r.y1}, {mu, mv, t.x1, t.y1});
  const UIQuad lowerRight = MakeQuad({mx, r.y0, r.x1, my}, {mu, t.y0, t.x1, mv});
  const UIQuad lowerLeft = MakeQuad({r.x0, r.y0, mx, my}, {t.x0, t.y0, mu, mv});
  const UIQuad upperLeft = MakeQuad({r.x0, my, mx, r.y1}, {t.x0, mv, mu, t.y1});
  // Each quarter pivots on the centre and starts at the edge where the previous one ended.
  struct Quarter {
    const UIQuad& quad;
    int pivot;
    int start;
  };
  const std::array<Quarter, 4> clockwise{
      {{upperRight, 0, 1}, {lowerRight, 1, 2}, {lowerLeft, 2, 3}, {upperLeft, 3, 0}}};
  const std::array<Quarter, 4> counterClockwise{
      {{upperLeft, 3, 2}, {lowerLeft, 2, 1}, {lowerRight, 1, 0}, {upperRight, 0, 3}}};
  const std::array<Quarter, 4>& order = invert ? counterClockwise : clockwise;
  for (size_t k = 0; k < order.size(); ++k) {
    // An amount of 0.6 gives the quarters shares of 1, 1, 0.4 and 0: two whole, one cut, and the
    // last adds nothing.
    const float share = Clamp01(amount * 4.0f - static_cast<float>(k));
    AddIfCut(order[k].quad, order[k].pivot, order[k].start, share, color, out);
  }
}

}  // namespace widgets
