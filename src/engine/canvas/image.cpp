/*
 * Two graphics that show a picture: Image maps its quad to the sprite's part of a texture, while
 * RawImage keeps the plain base quad. A new sprite can move the uv area as well as change the
 * texture, so it marks everything dirty; a new raw texture marks only the material.
 */
#include "engine/canvas/image.h"

namespace engine {

namespace {

void DescribeImage(TypeBuilder<Image>& type) { type.Field("sprite", &Image::m_Sprite); }
void DescribeRawImage(TypeBuilder<RawImage>& type) { type.Field("texture", &RawImage::m_Texture); }

}  // namespace

ENGINE_DEFINE_TYPE(Image, "engine.Image", &DescribeImage)
ENGINE_DEFINE_TYPE(RawImage, "engine.RawImage", &DescribeRawImage)

void Image::set_sprite(std::shared_ptr<Sprite> value) {
  if (m_Sprite == value) return;
  m_Sprite = std::move(value);
  SetAllDirty();
}

Texture* Image::mainTexture() const { return m_Sprite ? m_Sprite->texture().get() : nullptr; }

void Image::OnPopulateMesh(VertexHelper& mesh) {
  const RectTransform* rect = rectTransform();
  if (!rect) return;
  Rect uv(0, 0, 1, 1);
  if (m_Sprite && m_Sprite->texture()) {
    const auto width = static_cast<float>(m_Sprite->texture()->width());
    const auto height = static_cast<float>(m_Sprite->texture()->height());
    const Rect area = m_Sprite->rect();
    // Converts texels to fractions of the texture: a 32 by 32 sprite at (64, 0) in a 128 by 64
    // texture gives uv (0.5, 0, 0.25, 0.5). A texture of zero size keeps the full range and avoids
    // a division by zero.
    if (width > 0 && height > 0)
      uv = Rect(area.x / width, area.y / height, area.width / width, area.height / height);
  }
  AddQuad(mesh, rect->rect(), m_Color, uv);
}

void RawImage::set_texture(std::shared_ptr<Texture> value) {
  if (m_Texture == value) return;
  m_Texture = std::move(value);
  SetMaterialDirty();
}

}  // namespace engine
