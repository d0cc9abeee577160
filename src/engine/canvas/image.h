#pragma once

#include <memory>

#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_queries.h"

namespace engine {

// A sprite stretched over the rectangle: one quad. It asks the layout for the sprite's size.
class Image : public Graphic, public LayoutQueries {
  ENGINE_OBJECT(Image, Graphic)

 public:
  const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
  void set_sprite(std::shared_ptr<Sprite> value);
  Texture* mainTexture() const override;

  float preferredWidth() const override { return m_Sprite ? m_Sprite->rect().width : 0.0f; }
  float preferredHeight() const override { return m_Sprite ? m_Sprite->rect().height : 0.0f; }

  // Saved fields.
  std::shared_ptr<Sprite> m_Sprite;

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;
};

// A texture stretched over the rectangle: one quad.
class RawImage : public Graphic {
  ENGINE_OBJECT(RawImage, Graphic)

 public:
  const std::shared_ptr<Texture>& texture() const { return m_Texture; }
  void set_texture(std::shared_ptr<Texture> value);
  Texture* mainTexture() const override { return m_Texture.get(); }

  // Saved fields.
  std::shared_ptr<Texture> m_Texture;
};

}  // namespace engine
