// The shader globals: values by property id and keywords by name, shared by every shader.
#include <set>
#include <unordered_map>

#include "engine/assets/shader.h"
#include "engine/assets/texture.h"
#include "engine/core/math/color.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/vector4.h"

namespace engine {

namespace {

struct Globals {
  std::unordered_map<int, float> floats;
  std::unordered_map<int, Color> colors;
  std::unordered_map<int, Vector4> vectors;
  std::unordered_map<int, Matrix4x4> matrices;
  std::unordered_map<int, std::shared_ptr<Texture>> textures;
  std::set<std::string, std::less<>> keywords;
};

Globals& State() {
  // Never destroyed: textures held here may be freed after other statics at exit.
  static auto* globals = new Globals;
  return *globals;
}

template <class Map>
typename Map::mapped_type ValueOr(const Map& values, int nameID, typename Map::mapped_type fallback) {
  auto found = values.find(nameID);
  return found == values.end() ? fallback : found->second;
}

}  // namespace

void Shader::SetGlobalFloat(int nameID, float value) { State().floats[nameID] = value; }
void Shader::SetGlobalColor(int nameID, Color value) { State().colors[nameID] = value; }
void Shader::SetGlobalVector(int nameID, Vector4 value) { State().vectors[nameID] = value; }
void Shader::SetGlobalMatrix(int nameID, const Matrix4x4& value) { State().matrices[nameID] = value; }

void Shader::SetGlobalTexture(int nameID, std::shared_ptr<Texture> texture) {
  if (texture) {
    State().textures[nameID] = std::move(texture);
  } else {
    State().textures.erase(nameID);
  }
}

float Shader::GetGlobalFloat(int nameID) { return ValueOr(State().floats, nameID, 0.0f); }
Color Shader::GetGlobalColor(int nameID) { return ValueOr(State().colors, nameID, Color(0, 0, 0, 0)); }
Vector4 Shader::GetGlobalVector(int nameID) { return ValueOr(State().vectors, nameID, Vector4()); }
Matrix4x4 Shader::GetGlobalMatrix(int nameID) { return ValueOr(State().matrices, nameID, Matrix4x4::zero); }
std::shared_ptr<Texture> Shader::GetGlobalTexture(int nameID) {
  return ValueOr(State().textures, nameID, std::shared_ptr<Texture>());
}

void Shader::EnableKeyword(std::string_view keyword) { State().keywords.emplace(keyword); }

void Shader::DisableKeyword(std::string_view keyword) {
  auto& keywords = State().keywords;
  auto found = keywords.find(keyword);
  if (found != keywords.end()) keywords.erase(found);
}

bool Shader::IsKeywordEnabled(std::string_view keyword) { return State().keywords.contains(keyword); }

void Shader::ClearGlobals() { State() = Globals{}; }

}  // namespace engine
