#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/assets/shader.h"
#include "engine/assets/texture.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector4.h"

namespace engine {

// A shader with named values: floats, colours, vectors and textures, plus enabled keywords. The
// textures and the shader are kept alive by the material.
class Material : public Object {
  ENGINE_OBJECT(Material, Object)

 public:
  static constexpr std::string_view kMainTexture = "_MainTex";
  static constexpr std::string_view kMainColor = "_Color";

  Material() = default;
  explicit Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

  const std::shared_ptr<Shader>& shader() const { return shader_; }
  void set_shader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

  // True when the material holds a value of any kind under the name.
  bool HasProperty(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color value) { colors_[std::string(name)] = value; }
  Vector4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, Vector4 value) { vectors_[std::string(name)] = value; }
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

  std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTexture); }
  void set_mainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }
  Color color() const { return GetColor(kMainColor); }
  void set_color(Color value) { SetColor(kMainColor, value); }

  void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }

 private:
  std::shared_ptr<Shader> shader_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, Vector4, std::less<>> vectors_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  std::set<std::string, std::less<>> keywords_;
};

}  // namespace engine
