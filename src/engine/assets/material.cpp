#include "engine/assets/material.h"

namespace engine {

ENGINE_DEFINE_TYPE(Material, "Material")

namespace {

template <class Map>
typename Map::mapped_type ValueOr(const Map& values, std::string_view name, typename Map::mapped_type fallback) {
  auto found = values.find(name);
  return found == values.end() ? fallback : found->second;
}

}  // namespace

bool Material::HasProperty(std::string_view name) const {
  return floats_.contains(name) || colors_.contains(name) || vectors_.contains(name) || textures_.contains(name);
}

float Material::GetFloat(std::string_view name) const { return ValueOr(floats_, name, 0.0f); }

Color Material::GetColor(std::string_view name) const { return ValueOr(colors_, name, Color::white); }

Vector4 Material::GetVector(std::string_view name) const { return ValueOr(vectors_, name, Vector4()); }

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  return ValueOr(textures_, name, std::shared_ptr<Texture>());
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  textures_[std::string(name)] = std::move(texture);
}

void Material::DisableKeyword(std::string_view keyword) {
  auto found = keywords_.find(keyword);
  if (found != keywords_.end()) keywords_.erase(found);
}

}  // namespace engine
