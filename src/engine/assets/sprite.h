#pragma once

#include <memory>

#include "engine/assets/texture2d.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector4.h"

namespace engine {

// A rectangle of a texture with a pivot and a border, in texture pixels. Keeps its texture alive.
class Sprite : public Object {
  ENGINE_OBJECT(Sprite, Object)

 public:
  Sprite() = default;
  // None when the texture is missing or the rectangle does not lie inside it.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                        float pixelsPerUnit = 100.0f, Vector4 border = Vector4());

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  // The pivot in pixels from the rectangle's lower left corner.
  Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Left, bottom, right, top.
  Vector4 border() const { return border_; }

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100.0f;
  Vector4 border_;
};

}  // namespace engine
