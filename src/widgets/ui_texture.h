#pragma once

#include <memory>

#include "engine/assets/texture.h"
#include "engine/core/math/rect.h"
#include "widgets/ui_basic_sprite.h"

namespace widgets {

// A widget showing a texture, or the part of it its uv rectangle (0 to 1 across the texture) names.
class UITexture : public UIBasicSprite {
  ENGINE_OBJECT(UITexture, UIBasicSprite)

 public:
  const std::shared_ptr<engine::Texture>& mainTexture() const { return mainTexture_; }
  // None removes the texture.
  void set_mainTexture(std::shared_ptr<engine::Texture> texture);
  const engine::Rect& uvRect() const { return uvRect_; }
  void set_uvRect(const engine::Rect& rect);

  // The texture's size times the uv rectangle's, rounded to whole pixels.
  void MakePixelPerfect() override;
  bool hasContent() const override { return mainTexture_ && !mainTexture_->destroyed(); }
  const void* material() const override { return mainTexture_.get(); }

 protected:
  // The uv rectangle of the whole widget, without borders or padding.
  bool GetDrawing(UISpriteDrawing& drawing) const override;

 private:
  friend void DescribeUITexture(engine::TypeBuilder<UITexture>& type);

  std::shared_ptr<engine::Texture> mainTexture_;
  engine::Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace widgets
