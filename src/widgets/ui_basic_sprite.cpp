/*
 * Builds a sprite's geometry by picking a fill operation for its type number and handing it the
 * drawing that the derived class describes. The setters mark the widget changed only on a real
 * change, and RefreshGeometry compares that change count and the alpha with those of the last
 * build to skip needless work. UpdateGeometry goes straight to the build.
 */
#include "widgets/ui_basic_sprite.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace widgets {

namespace {

std::map<int32_t, UIBasicSprite::FillOperation>& RegisteredFills() {
  static std::map<int32_t, UIBasicSprite::FillOperation> fills;
  return fills;
}

UIBasicSprite::FillOperation FillOf(int32_t type) {
  switch (static_cast<UIBasicSprite::Type>(type)) {
    case UIBasicSprite::Type::Simple:
      return &SimpleFill;
    case UIBasicSprite::Type::Sliced:
    case UIBasicSprite::Type::Advanced:
      return &SlicedFill;
    case UIBasicSprite::Type::Tiled:
      return &TiledFill;
    case UIBasicSprite::Type::Filled:
      return &FilledFill;
    // Numbers 5 to 10 have names in Type but no case here, so they depend on a registered
    // operation just like unnamed ones.
    default:
      break;
  }
  const auto& fills = RegisteredFills();
  auto found = fills.find(type);
  return found == fills.end() ? nullptr : found->second;
}

}  // namespace

void DescribeUIBasicSprite(engine::TypeBuilder<UIBasicSprite>& type) {
  type.Field("type", &UIBasicSprite::type_)
      .Field("fillAmount", &UIBasicSprite::fillAmount_)
      .Field("fillDirection", &UIBasicSprite::fillDirection_)
      .Field("invert", &UIBasicSprite::invert_);
}

void UIBasicSprite::set_type(int32_t type) {
  if (type_ == type) return;
  type_ = type;
  MarkChanged();
}

void UIBasicSprite::set_fillAmount(float amount) {
  // NaN would survive the clamp and differ from any stored amount, so it has to be stopped first.
  if (std::isnan(amount)) return;
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  MarkChanged();
}

void UIBasicSprite::set_fillDirection(int32_t direction) {
  if (direction == fillDirection_) return;
  fillDirection_ = direction;
  MarkChanged();
}

void UIBasicSprite::set_invert(bool invert) {
  if (invert == invert_) return;
  invert_ = invert;
  MarkChanged();
}

void UIBasicSprite::UpdateGeometry() { BuildGeometry(finalAlpha()); }

void UIBasicSprite::RegisterFill(int32_t type, FillOperation fill) {
  if (type > static_cast<int32_t>(Type::Advanced)) RegisteredFills()[type] = fill;
}

UIRect UIBasicSprite::DrawingRect(const engine::Vector4& padding) const {
  const std::array<engine::Vector3, 4> corners = localCorners();
  // Corners 0 and 2 lie diagonally opposite. With x from 0 to 10 and paddings of 8 and 6, the
  // edges become 8 and 4, and both then collapse to 6.
  UIRect rect{corners[0].x + padding.x, corners[0].y + padding.y, corners[2].x - padding.z,
              corners[2].y - padding.w};
  // Padding wider than the widget leaves a line through the middle.
  if (rect.x0 > rect.x1) rect.x0 = rect.x1 = (rect.x0 + rect.x1) * 0.5f;
  if (rect.y0 > rect.y1) rect.y0 = rect.y1 = (rect.y0 + rect.y1) * 0.5f;
  return rect;
}

void UIBasicSprite::RefreshGeometry(float alpha) {
  // Alpha is compared apart from the change count because it is passed in and baked into the
  // drawing's colour.
  if (builtChange_ == changeCount() && builtAlpha_ == alpha) return;
  BuildGeometry(alpha);
}

void UIBasicSprite::BuildGeometry(float alpha) {
  // Recorded before the early return below, so a sprite that shows nothing is not tried again
  // until something changes.
  builtChange_ = changeCount();
  builtAlpha_ = alpha;
  geometry_.Clear();
  UISpriteDrawing drawing;
  const FillOperation fill = FillOf(type_);
  if (!fill || !GetDrawing(drawing)) return;
  drawing.color = color();
  // The alpha passed in replaces the colour's own rather than multiplying it.
  drawing.color.a = alpha;
  drawing.fillAmount = fillAmount_;
  drawing.fillDirection = static_cast<FillDirection>(fillDirection_);
  drawing.invert = invert_;
  fill(drawing, geometry_);
}

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::UIBasicSprite, "UIBasicSprite", &widgets::DescribeUIBasicSprite)
