/*
 * Ties a widget to one named entry of a shared atlas and turns that entry into the numbers a fill
 * operation needs. The setters store a new atlas or name and mark the widget changed. The entry
 * itself is not cached: GetAtlasSprite looks it up at each use, so drawing and sizing follow what
 * the atlas holds at that moment.
 */
#include "widgets/ui_sprite.h"

namespace widgets {

void DescribeUISprite(engine::TypeBuilder<UISprite>& type) {
  type.Field("atlas", &UISprite::atlas_).Field("spriteName", &UISprite::spriteName_);
}

void UISprite::set_atlas(std::shared_ptr<UIAtlas> atlas) {
  if (atlas == atlas_) return;
  atlas_ = std::move(atlas);
  MarkChanged();
}

void UISprite::set_spriteName(std::string name) {
  if (name == spriteName_) return;
  spriteName_ = std::move(name);
  MarkChanged();
}

const UISpriteData* UISprite::GetAtlasSprite() const {
  return atlas_ && !atlas_->destroyed() ? atlas_->GetSprite(spriteName_) : nullptr;
}

bool UISprite::GetDrawing(UISpriteDrawing& drawing) const {
  const UISpriteData* sprite = GetAtlasSprite();
  // A sprite is found only when atlas_ is set and not destroyed, so atlas_ can be dereferenced
  // here without its own check.
  const engine::Texture2D* texture = sprite ? atlas_->texture().get() : nullptr;
  // The sizes are divisors below, so a zero must stop here.
  if (!texture || texture->destroyed() || texture->width() <= 0 || texture->height() <= 0) return false;
  const auto width = static_cast<float>(texture->width());
  const auto height = static_cast<float>(texture->height());
  const auto px = [](int32_t pixels) { return static_cast<float>(pixels); };
  drawing.rect = DrawingRect(
      {px(sprite->paddingLeft), px(sprite->paddingBottom), px(sprite->paddingRight), px(sprite->paddingTop)});
  // Pixels become fractions of the texture: x 64 and width 32 in a texture 256 wide give 0.25 to
  // 0.375.
  drawing.uv = {px(sprite->x) / width, px(sprite->y) / height, (px(sprite->x) + px(sprite->width)) / width,
                (px(sprite->y) + px(sprite->height)) / height};
  drawing.border = {px(sprite->borderLeft), px(sprite->borderBottom), px(sprite->borderRight),
                    px(sprite->borderTop)};
  drawing.uvBorder = {drawing.border.x / width, drawing.border.y / height, drawing.border.z / width,
                      drawing.border.w / height};
  drawing.tileSize = {px(sprite->width), px(sprite->height)};
  return true;
}

void UISprite::MakePixelPerfect() {
  const UISpriteData* sprite = GetAtlasSprite();
  if (!sprite) return;
  SetDimensions(sprite->width + sprite->paddingLeft + sprite->paddingRight,
                sprite->height + sprite->paddingBottom + sprite->paddingTop);
}

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::UISprite, "UISprite", &widgets::DescribeUISprite)
