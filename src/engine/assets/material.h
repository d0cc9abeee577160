#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/shader.h"
#include "engine/assets/texture.h"
#include "engine/core/math/color.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector4.h"

namespace engine {

// A shader with values: floats (ints are stored as floats), colours, vectors, matrices and textures
// with their offset and scale, plus enabled keywords and a render queue. Every value has a form by
// name and one by property id (Shader::PropertyToID). The textures and the shader are kept alive by
// the material.
class Material : public Object {
  ENGINE_OBJECT(Material, Object)

 public:
  static constexpr std::string_view kMainTexture = "_MainTex";
  static constexpr std::string_view kMainColor = "_Color";

  Material() = default;
  explicit Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}
  // A copy of the source's shader, values, keywords and render queue, under the source's name.
  Material(const Material& source);
  Material& operator=(const Material&) = delete;

  const std::shared_ptr<Shader>& shader() const { return shader_; }
  void set_shader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

  // The queue set on the material, else its shader's (2000 without a shader); -1 goes back to the
  // shader's.
  int renderQueue() const;
  void set_renderQueue(int queue) {
    renderQueue_ = queue < 0 ? -1 : queue;
    ++writeCount_;
  }

  // True when the material's shader declares the property.
  bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
  bool HasProperty(int nameID) const;

  float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
  float GetFloat(int nameID) const;
  void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  void SetFloat(int nameID, float value) { floats_[nameID] = value; }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  int GetInt(int nameID) const { return static_cast<int>(GetFloat(nameID)); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetInt(int nameID, int value) { SetFloat(nameID, static_cast<float>(value)); }
  // White when never set.
  Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
  Color GetColor(int nameID) const;
  void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
  void SetColor(int nameID, Color value) {
    colors_[nameID] = value;
    ++writeCount_;
  }
  Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
  Vector4 GetVector(int nameID) const;
  void SetVector(std::string_view name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }
  void SetVector(int nameID, Vector4 value) {
    vectors_[nameID] = value;
    ++writeCount_;
  }
  // The identity when never set.
  Matrix4x4 GetMatrix(std::string_view name) const { return GetMatrix(Shader::PropertyToID(name)); }
  Matrix4x4 GetMatrix(int nameID) const;
  void SetMatrix(std::string_view name, const Matrix4x4& value) {
    SetMatrix(Shader::PropertyToID(name), value);
  }
  void SetMatrix(int nameID, const Matrix4x4& value) { matrices_[nameID] = value; }
  std::shared_ptr<Texture> GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
  }
  std::shared_ptr<Texture> GetTexture(int nameID) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    SetTexture(Shader::PropertyToID(name), std::move(texture));
  }
  void SetTexture(int nameID, std::shared_ptr<Texture> texture) { textures_[nameID] = std::move(texture); }

  // Per texture name: the offset (0, 0) and scale (1, 1) until set.
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vector2 offset);
  Vector2 GetTextureScale(std::string_view name) const;
  void SetTextureScale(std::string_view name, Vector2 scale);

  std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTexture); }
  void set_mainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
  void set_mainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTexture, offset); }
  Vector2 mainTextureScale() const { return GetTextureScale(kMainTexture); }
  void set_mainTextureScale(Vector2 scale) { SetTextureScale(kMainTexture, scale); }
  Color color() const { return GetColor(kMainColor); }
  void set_color(Color value) { SetColor(kMainColor, value); }

  // How many times the render queue, a colour or a vector was set, so callers can tell that a pass
  // left the material alone.
  unsigned writeCount() const { return writeCount_; }

  // An empty name enables nothing.
  void EnableKeyword(std::string_view keyword) {
    if (!keyword.empty()) keywords_.emplace(keyword);
  }
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }
  // The enabled keywords, in name order.
  std::vector<std::string> shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }

 private:
  // Offset and scale of one texture.
  struct Placement {
    Vector2 offset{0.0f, 0.0f};
    Vector2 scale{1.0f, 1.0f};
  };

  std::shared_ptr<Shader> shader_;
  int renderQueue_ = -1;
  unsigned writeCount_ = 0;
  std::map<int, float> floats_;
  std::map<int, Color> colors_;
  std::map<int, Vector4> vectors_;
  std::map<int, Matrix4x4> matrices_;
  std::map<int, std::shared_ptr<Texture>> textures_;
  std::map<int, Placement> placements_;
  std::set<std::string, std::less<>> keywords_;
};

}  // namespace engine
