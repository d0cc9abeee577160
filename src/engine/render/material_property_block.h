#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/shader.h"
#include "engine/assets/texture.h"
#include "engine/core/math/color.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/vector4.h"

namespace engine {

// Shader values by property id that override a renderer's materials for that renderer only. A
// renderer keeps a copy of the block it is given. Values sit in flat tables sorted by id, so copying
// a block into one of the same shape reuses its storage.
class MaterialPropertyBlock {
 public:
  bool isEmpty() const;
  void Clear();

  void SetFloat(int nameID, float value) { Put(floats_, nameID, value); }
  void SetColor(int nameID, Color value) { Put(colors_, nameID, value); }
  void SetVector(int nameID, Vector4 value) { Put(vectors_, nameID, value); }
  void SetMatrix(int nameID, const Matrix4x4& value) { Put(matrices_, nameID, value); }
  // A none texture removes the entry.
  void SetTexture(int nameID, std::shared_ptr<Texture> texture);
  void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
  void SetVector(std::string_view name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }
  void SetMatrix(std::string_view name, const Matrix4x4& value) {
    SetMatrix(Shader::PropertyToID(name), value);
  }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    SetTexture(Shader::PropertyToID(name), std::move(texture));
  }

  // A value never set reads as 0, the colour (0, 0, 0, 0), the zero vector, the identity or none.
  float GetFloat(int nameID) const { return Get(floats_, nameID, 0.0f); }
  Color GetColor(int nameID) const { return Get(colors_, nameID, Color(0, 0, 0, 0)); }
  Vector4 GetVector(int nameID) const { return Get(vectors_, nameID, Vector4()); }
  Matrix4x4 GetMatrix(int nameID) const { return Get(matrices_, nameID, Matrix4x4::identity); }
  std::shared_ptr<Texture> GetTexture(int nameID) const {
    return Get(textures_, nameID, std::shared_ptr<Texture>());
  }

  bool HasFloat(int nameID) const { return Has(floats_, nameID); }
  bool HasColor(int nameID) const { return Has(colors_, nameID); }
  bool HasVector(int nameID) const { return Has(vectors_, nameID); }
  bool HasMatrix(int nameID) const { return Has(matrices_, nameID); }
  bool HasTexture(int nameID) const { return Has(textures_, nameID); }
  // Entries of every kind.
  std::size_t size() const;

  bool operator==(const MaterialPropertyBlock& other) const = default;

 private:
  template <class T>
  using Table = std::vector<std::pair<int, T>>;

  template <class T>
  static auto Find(const Table<T>& table, int nameID) {
    return std::lower_bound(table.begin(), table.end(), nameID,
                            [](const std::pair<int, T>& entry, int id) { return entry.first < id; });
  }
  template <class T>
  static void Put(Table<T>& table, int nameID, T value) {
    auto at = table.begin() + (Find(table, nameID) - table.cbegin());
    if (at != table.end() && at->first == nameID) {
      at->second = std::move(value);
    } else {
      table.insert(at, {nameID, std::move(value)});
    }
  }
  template <class T>
  static T Get(const Table<T>& table, int nameID, T fallback) {
    auto found = Find(table, nameID);
    return found != table.end() && found->first == nameID ? found->second : fallback;
  }
  template <class T>
  static bool Has(const Table<T>& table, int nameID) {
    auto found = Find(table, nameID);
    return found != table.end() && found->first == nameID;
  }

  Table<float> floats_;
  Table<Color> colors_;
  Table<Vector4> vectors_;
  Table<Matrix4x4> matrices_;
  Table<std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
