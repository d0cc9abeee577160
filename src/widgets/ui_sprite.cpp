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

void UISprite::MakePixelPerfect() {
  const UISpriteData* sprite = GetAtlasSprite();
  if (!sprite) return;
  SetDimensions(sprite->width + sprite->paddingLeft + sprite->paddingRight,
                sprite->height + sprite->paddingBottom + sprite->paddingTop);
}

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::UISprite, "UISprite", &widgets::DescribeUISprite)
