#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/texture2d.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace widgets {

// One sprite of an atlas, in whole pixels of the atlas texture: its rectangle, the borders that a
// sliced sprite keeps unstretched and the transparent padding trimmed around it.
struct UISpriteData {
  std::string name;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t borderLeft = 0;
  int32_t borderBottom = 0;
  int32_t borderRight = 0;
  int32_t borderTop = 0;
  int32_t paddingLeft = 0;
  int32_t paddingBottom = 0;
  int32_t paddingRight = 0;
  int32_t paddingTop = 0;
};

// An atlas asset: a texture and its named sprites (the ".atlas" payload, docs/content-format.md).
class UIAtlas : public engine::Object {
  ENGINE_OBJECT(UIAtlas, engine::Object)

 public:
  UIAtlas() = default;
  UIAtlas(std::shared_ptr<engine::Texture2D> texture, std::vector<UISpriteData> sprites);

  const std::shared_ptr<engine::Texture2D>& texture() const { return texture_; }
  const std::vector<UISpriteData>& sprites() const { return sprites_; }
  // The first sprite of that name; nullptr when there is none.
  const UISpriteData* GetSprite(std::string_view name) const;

 private:
  std::shared_ptr<engine::Texture2D> texture_;
  std::vector<UISpriteData> sprites_;
};

}  // namespace widgets
