#pragma once

#include <memory>
#include <string>

#include "widgets/ui_atlas.h"
#include "widgets/ui_basic_sprite.h"

namespace widgets {

// A widget showing a named sprite of an atlas. A name the atlas does not hold is kept, and shows nothing.
class UISprite : public UIBasicSprite {
  ENGINE_OBJECT(UISprite, UIBasicSprite)

 public:
  const std::shared_ptr<UIAtlas>& atlas() const { return atlas_; }
  void set_atlas(std::shared_ptr<UIAtlas> atlas);
  const std::string& spriteName() const { return spriteName_; }
  void set_spriteName(std::string name);
  // The atlas's sprite of the widget's name; nullptr when there is none.
  const UISpriteData* GetAtlasSprite() const;

  // The sprite's rectangle plus its padding.
  void MakePixelPerfect() override;
  bool hasContent() const override { return GetAtlasSprite() != nullptr; }
  const void* material() const override { return atlas_.get(); }

 protected:
  // The sprite's rectangle in its atlas texture, its borders and padding; nothing without the sprite or
  // the atlas's texture.
  bool GetDrawing(UISpriteDrawing& drawing) const override;

 private:
  friend void DescribeUISprite(engine::TypeBuilder<UISprite>& type);

  std::shared_ptr<UIAtlas> atlas_;
  std::string spriteName_;
};

}  // namespace widgets
