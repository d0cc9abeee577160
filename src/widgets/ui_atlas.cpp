/*
 * Finds sprites by a linear scan; the pointer returned aims into the atlas's own list, so it must
 * not outlive the atlas.
 */
#include "widgets/ui_atlas.h"

namespace widgets {

UIAtlas::UIAtlas(std::shared_ptr<engine::Texture2D> texture, std::vector<UISpriteData> sprites)
    : texture_(std::move(texture)), sprites_(std::move(sprites)) {}

const UISpriteData* UIAtlas::GetSprite(std::string_view name) const {
  for (const UISpriteData& sprite : sprites_) {
    if (sprite.name == name) return &sprite;
  }
  return nullptr;
}

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::UIAtlas, "UIAtlas")
