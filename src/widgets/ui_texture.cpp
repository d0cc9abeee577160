/*
 * Draws a texture, or a part of it, by giving the base sprite a rectangle, uv edges and a tile
 * size. The setters store what to show and mark the widget changed. The texture's size is read
 * only after hasContent finds it set and not destroyed.
 */
#include "widgets/ui_texture.h"

#include <cmath>
#include <limits>

namespace widgets {

namespace {

// Halves round up: 101 pixels at 0.5 give 50.5, so 51. The negated test also turns NaN into 0, and
// a product beyond int32_t stops at its maximum, as the cast would be undefined there.
int32_t PixelsOf(int size, float part) {
  const double pixels = std::floor(static_cast<double>(size) * static_cast<double>(part) + 0.5);
  if (!(pixels >= 0.0)) return 0;
  return pixels > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                      : static_cast<int32_t>(pixels);
}

}  // namespace

void DescribeUITexture(engine::TypeBuilder<UITexture>& type) {
  type.Field("mainTexture", &UITexture::mainTexture_).Field("uvRect", &UITexture::uvRect_);
}

void UITexture::set_mainTexture(std::shared_ptr<engine::Texture> texture) {
  if (texture == mainTexture_) return;
  mainTexture_ = std::move(texture);
  MarkChanged();
}

void UITexture::set_uvRect(const engine::Rect& rect) {
  uvRect_ = rect;
  MarkChanged();
}

bool UITexture::GetDrawing(UISpriteDrawing& drawing) const {
  if (!hasContent()) return false;
  drawing.rect = DrawingRect({});
  drawing.uv = {uvRect_.xMin(), uvRect_.yMin(), uvRect_.xMax(), uvRect_.yMax()};
  drawing.tileSize = {static_cast<float>(mainTexture_->width()) * uvRect_.width,
                      static_cast<float>(mainTexture_->height()) * uvRect_.height};
  return true;
}

void UITexture::MakePixelPerfect() {
  if (!hasContent()) return;
  SetDimensions(PixelsOf(mainTexture_->width(), uvRect_.width),
                PixelsOf(mainTexture_->height(), uvRect_.height));
}

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::UITexture, "UITexture", &widgets::DescribeUITexture)
