/*
 * Builds sprites from a texture and a rectangle, refusing bad input with a null pointer before
 * anything is allocated.
 */
#include "engine/assets/sprite.h"

namespace engine {

ENGINE_DEFINE_TYPE(Sprite, "Sprite")

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
  // Touching the far edge is allowed: in a texture 64 wide, x = 32 with width 32 passes.
  if (!texture || rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
      rect.xMax() > static_cast<float>(texture->width()) || rect.yMax() > static_cast<float>(texture->height()) ||
      pixelsPerUnit <= 0) {
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->texture_ = std::move(texture);
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  sprite->pixelsPerUnit_ = pixelsPerUnit;
  sprite->border_ = border;
  return sprite;
}

}  // namespace engine
