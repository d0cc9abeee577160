/*
 * Counts, empties and removes entries across the block's five tables, one for each kind of value.
 */
#include "engine/render/material_property_block.h"

namespace engine {

bool MaterialPropertyBlock::isEmpty() const { return size() == 0; }

void MaterialPropertyBlock::Clear() {
  floats_.clear();
  colors_.clear();
  vectors_.clear();
  matrices_.clear();
  textures_.clear();
}

void MaterialPropertyBlock::SetTexture(int nameID, std::shared_ptr<Texture> texture) {
  if (texture) {
    Put(textures_, nameID, std::move(texture));
    return;
  }
  // Find gives the first id not below the one asked: with 3 and 7 stored, 5 lands on 7, which must
  // stay.
  auto found = Find(textures_, nameID);
  if (found != textures_.end() && found->first == nameID) textures_.erase(found);
}

std::size_t MaterialPropertyBlock::size() const {
  return floats_.size() + colors_.size() + vectors_.size() + matrices_.size() + textures_.size();
}

}  // namespace engine
