/*
 * Holds a material's values in one map per kind, keyed by property id; the forms that take a name
 * turn it into an id first. Reading a value that was never set gives a default and adds no entry.
 */
#include "engine/assets/material.h"

namespace engine {

ENGINE_DEFINE_TYPE(Material, "Material")

namespace {

template <class Map>
typename Map::mapped_type ValueOr(const Map& values, int nameID, typename Map::mapped_type fallback) {
  auto found = values.find(nameID);
  return found == values.end() ? fallback : found->second;
}

}  // namespace

// Textures and the shader are shared with the source, not cloned. The write count is not copied,
// so it starts at 0.
Material::Material(const Material& source)
    : Object(source.name()),
      shader_(source.shader_),
      renderQueue_(source.renderQueue_),
      floats_(source.floats_),
      colors_(source.colors_),
      vectors_(source.vectors_),
      matrices_(source.matrices_),
      textures_(source.textures_),
      placements_(source.placements_),
      keywords_(source.keywords_) {}

int Material::renderQueue() const {
  if (renderQueue_ >= 0) return renderQueue_;
  return shader_ ? shader_->renderQueue() : Shader::kGeometryQueue;
}

// Asks the shader alone: a value set here for an undeclared property does not count.
bool Material::HasProperty(int nameID) const { return shader_ && shader_->HasProperty(nameID); }

float Material::GetFloat(int nameID) const { return ValueOr(floats_, nameID, 0.0f); }

Color Material::GetColor(int nameID) const { return ValueOr(colors_, nameID, Color::white); }

Vector4 Material::GetVector(int nameID) const { return ValueOr(vectors_, nameID, Vector4()); }

Matrix4x4 Material::GetMatrix(int nameID) const { return ValueOr(matrices_, nameID, Matrix4x4::identity); }

std::shared_ptr<Texture> Material::GetTexture(int nameID) const {
  return ValueOr(textures_, nameID, std::shared_ptr<Texture>());
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
  return ValueOr(placements_, Shader::PropertyToID(name), Placement{}).offset;
}

// Creates the placement if needed, leaving its scale at (1, 1).
void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
  placements_[Shader::PropertyToID(name)].offset = offset;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
  return ValueOr(placements_, Shader::PropertyToID(name), Placement{}).scale;
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
  placements_[Shader::PropertyToID(name)].scale = scale;
}

void Material::DisableKeyword(std::string_view keyword) {
  // find accepts the view without building a string; a keyword that is not enabled is ignored.
  auto found = keywords_.find(keyword);
  if (found != keywords_.end()) keywords_.erase(found);
}

}  // namespace engine
