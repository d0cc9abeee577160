#pragma once

#include <memory>

#include "engine/assets/texture.h"
#include "engine/core/behaviour.h"
#include "engine/core/math/color.h"

namespace widgets {

// The base of every drawn widget (sprites, labels, textures), so a lookup for a widget finds any of them.
// Its colour's alpha is its own alpha.
class UIWidget : public engine::Behaviour {
  ENGINE_OBJECT(UIWidget, engine::Behaviour)

 public:
  const engine::Color& color() const { return color_; }
  void set_color(const engine::Color& color) { color_ = color; }

 private:
  friend void DescribeUIWidget(engine::TypeBuilder<UIWidget>& type);
  engine::Color color_ = engine::Color::white;
};

// A widget showing a sprite of an atlas.
class UISprite : public UIWidget {
  ENGINE_OBJECT(UISprite, UIWidget)
};

// A widget showing a whole texture.
class UITexture : public UIWidget {
  ENGINE_OBJECT(UITexture, UIWidget)

 public:
  const std::shared_ptr<engine::Texture>& mainTexture() const { return mainTexture_; }
  void set_mainTexture(std::shared_ptr<engine::Texture> texture) { mainTexture_ = std::move(texture); }

 private:
  friend void DescribeUITexture(engine::TypeBuilder<UITexture>& type);
  std::shared_ptr<engine::Texture> mainTexture_;
};

}  // namespace widgets
