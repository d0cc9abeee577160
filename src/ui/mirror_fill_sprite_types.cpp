/*
 * Builds the geometry of six extra sprite types. A static initialiser registers one fill function
 * per type number with the basic sprite, which can then call it with a drawing and an output
 * geometry. The mirrored types draw the same texture rectangle more than once and swap its u or v
 * ends to flip it. The two sliced types first collect plain quads and then pass them to AddFilled,
 * which applies the fill amount.
 */
#include "ui/mirror_fill_sprite_types.h"

#include <algorithm>
#include <array>
#include <vector>

#include "widgets/ui_basic_sprite.h"

namespace {

using widgets::MakeQuad;
using widgets::UIQuad;
using widgets::UIRect;
using Type = widgets::UIBasicSprite::Type;

// Exact at both ends.
float Lerp(float a, float b, float t) { return a * (1.0f - t) + b * t; }

float MidX(const UIRect& rect) { return (rect.x0 + rect.x1) * 0.5f; }
float MidY(const UIRect& rect) { return (rect.y0 + rect.y1) * 0.5f; }

// The quads whole at an amount of 1 or more, each radially filled below that, nothing at 0 or less.
void AddFilled(const std::vector<UIQuad>& quads, const widgets::UISpriteDrawing& drawing,
               widgets::UIGeometry& out) {
  const float amount = drawing.fillAmount;
  // Written as a negated comparison so that a NaN amount also draws nothing.
  if (!(amount > 0.0f)) return;
  for (const UIQuad& quad : quads) {
    if (amount >= 1.0f) {
      out.Add(quad, drawing.color);
    } else {
      widgets::RadialFill360(quad, amount, false, drawing.color, out);
    }
  }
}

// The left half's slices and their mirror images on the right, left half first.
std::vector<UIQuad> MirroredSlices(const widgets::UISpriteDrawing& drawing) {
  const UIRect& r = drawing.rect;
  const UIRect& t = drawing.uv;
  const float mx = MidX(r);
  // Without these borders two quads are enough; the slicing below would make twelve, ten of them
  // without area. border.z plays no part, since the picture's right edge lies on the centre line.
  if (drawing.border.x == 0.0f && drawing.border.y == 0.0f && drawing.border.w == 0.0f) {
    return {MakeQuad({r.x0, r.y0, mx, r.y1}, t), MakeQuad({mx, r.y0, r.x1, r.y1}, {t.x1, t.y0, t.x0, t.y1})};
  }
  // On a rect 100 wide, a border of 80 is cut to 50, which leaves the inner column empty instead
  // of crossing the centre.
  const float left = std::min(drawing.border.x, mx - r.x0);
  float bottom = drawing.border.y;
  float top = drawing.border.w;
  const float height = r.y1 - r.y0;
  // Borders taller than the rect shrink in proportion until they meet: 30 and 10 on a height of 20
  // give a share of 0.5, so 15 and 5. The texture borders are not scaled, so the slices look
  // squeezed, not cropped.
  if (bottom + top > height) {
    const float share = height / (bottom + top);
    bottom *= share;
    top *= share;
  }
  const float innerU = t.x0 + drawing.uvBorder.x;
  // Positions rise from left to right in both halves, while the right half's u values run
  // backwards. For x from 0 to 100 with left 10, the columns are 0, 10, 50 and 50, 90, 100; with u
  // from 0 to 1 and innerU 0.2 they are 0, 0.2, 1 and 1, 0.2, 0.
  const std::array<std::array<float, 3>, 2> xs{{{r.x0, r.x0 + left, mx}, {mx, r.x1 - left, r.x1}}};
  const std::array<std::array<float, 3>, 2> us{{{t.x0, innerU, t.x1}, {t.x1, innerU, t.x0}}};
  const std::array<float, 4> ys{r.y0, r.y0 + bottom, r.y1 - top, r.y1};
  const std::array<float, 4> vs{t.y0, t.y0 + drawing.uvBorder.y, t.y1 - drawing.uvBorder.w, t.y1};
  std::vector<UIQuad> quads;
  for (size_t half = 0; half < 2; ++half) {
    for (size_t row = 0; row < 3; ++row) {
      for (size_t column = 0; column < 2; ++column) {
        quads.push_back(MakeQuad({xs[half][column], ys[row], xs[half][column + 1], ys[row + 1]},
                                 {us[half][column], vs[row], us[half][column + 1], vs[row + 1]}));
      }
    }
  }
  return quads;
}

const bool kRegistered = [] {
  widgets::UIBasicSprite::RegisterFill(static_cast<int32_t>(Type::Mirror),
                                       &MirrorFillSpriteTypes::MirrorFill);
  widgets::UIBasicSprite::RegisterFill(static_cast<int32_t>(Type::MirrorFilled),
                                       &MirrorFillSpriteTypes::MirrorFilledFill);
  widgets::UIBasicSprite::RegisterFill(static_cast<int32_t>(Type::SlicedFilled),
                                       &MirrorFillSpriteTypes::SlicedFilledFill);
  widgets::UIBasicSprite::RegisterFill(static_cast<int32_t>(Type::MirrorVertically),
                                       &MirrorFillSpriteTypes::MirrorVerticallyFill);
  widgets::UIBasicSprite::RegisterFill(static_cast<int32_t>(Type::MirrorHorizonVertically),
                                       &MirrorFillSpriteTypes::MirrorHorizonVerticallyFill);
  widgets::UIBasicSprite::RegisterFill(static_cast<int32_t>(Type::MirrorHorizonSliced),
                                       &MirrorFillSpriteTypes::MirrorHorizonSlicedFill);
  return true;
}();

}  // namespace

void MirrorFillSpriteTypes::MirrorFill(const Drawing& drawing, Geometry& out) {
  const UIRect& r = drawing.rect;
  const UIRect& t = drawing.uv;
  const float mx = MidX(r);
  out.Add(MakeQuad({r.x0, r.y0, mx, r.y1}, t), drawing.color);
  out.Add(MakeQuad({mx, r.y0, r.x1, r.y1}, {t.x1, t.y0, t.x0, t.y1}), drawing.color);
}

void MirrorFillSpriteTypes::MirrorFilledFill(const Drawing& drawing, Geometry& out) {
  const float amount = drawing.fillAmount;
  if (!(amount > 0.0f)) return;
  // Amounts above 1 end here too; the interpolation below would push the quads past the rect.
  if (amount >= 1.0f) {
    MirrorFill(drawing, out);
    return;
  }
  const UIRect& r = drawing.rect;
  const UIRect& t = drawing.uv;
  const float mx = MidX(r);
  // The texture is cut by the same share as the quads, so the picture is revealed, not stretched.
  // With x from 0 to 100, u from 0 to 1 and an amount of 0.25, u is 0.75, the left quad spans 37.5
  // to 50 and the right one 50 to 62.5.
  const float u = Lerp(t.x1, t.x0, amount);
  out.Add(MakeQuad({Lerp(mx, r.x0, amount), r.y0, mx, r.y1}, {u, t.y0, t.x1, t.y1}), drawing.color);
  out.Add(MakeQuad({mx, r.y0, Lerp(mx, r.x1, amount), r.y1}, {t.x1, t.y0, u, t.y1}), drawing.color);
}

// The fill is applied to each slice by itself, so an amount of 0.5 leaves every slice half drawn
// instead of sweeping once around the whole sprite.
void MirrorFillSpriteTypes::SlicedFilledFill(const Drawing& drawing, Geometry& out) {
  std::vector<UIQuad> quads;
  widgets::SlicedQuads(drawing, quads);
  AddFilled(quads, drawing, out);
}

void MirrorFillSpriteTypes::MirrorVerticallyFill(const Drawing& drawing, Geometry& out) {
  const UIRect& r = drawing.rect;
  const UIRect& t = drawing.uv;
  const float my = MidY(r);
  out.Add(MakeQuad({r.x0, my, r.x1, r.y1}, t), drawing.color);
  // Swapping the v ends flips the lower half, so t.y0 lies on the centre line from both sides.
  out.Add(MakeQuad({r.x0, r.y0, r.x1, my}, {t.x0, t.y1, t.x1, t.y0}), drawing.color);
}

// In all four quads the corner at the centre carries the texture point (t.x1, t.y0), so the seams
// match in both directions.
void MirrorFillSpriteTypes::MirrorHorizonVerticallyFill(const Drawing& drawing, Geometry& out) {
  const UIRect& r = drawing.rect;
  const UIRect& t = drawing.uv;
  const float mx = MidX(r);
  const float my = MidY(r);
  out.Add(MakeQuad({r.x0, my, mx, r.y1}, t), drawing.color);
  out.Add(MakeQuad({mx, my, r.x1, r.y1}, {t.x1, t.y0, t.x0, t.y1}), drawing.color);
  out.Add(MakeQuad({r.x0, r.y0, mx, my}, {t.x0, t.y1, t.x1, t.y0}), drawing.color);
  out.Add(MakeQuad({mx, r.y0, r.x1, my}, {t.x1, t.y1, t.x0, t.y0}), drawing.color);
}

void MirrorFillSpriteTypes::MirrorHorizonSlicedFill(const Drawing& drawing, Geometry& out) {
  AddFilled(MirroredSlices(drawing), drawing, out);
}
