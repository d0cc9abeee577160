#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"

namespace engine {

class Texture;
struct Color;
struct Matrix4x4;
struct Vector4;

// The kinds of value a shader declares; the numbers are the engine's.
enum class ShaderPropertyType { Color = 0, Vector = 1, Float = 2, Range = 3, Texture = 4 };

// A shader, known by its name ("UI/Grayscale"). Nothing is compiled: a shader is a name, the
// properties its content declares and a render queue, which materials point at. Every live shader,
// built in or loaded from a bundle, can be found by name.
//
// Property names become integer ids (PropertyToID), one per name and stable within a run; every
// value by name has a form by id. The shader globals (values by id, keywords by name) live here too.
class Shader : public Object {
  ENGINE_OBJECT(Shader, Object)

 public:
  static constexpr int kGeometryQueue = 2000;

  struct Property {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
  };

  Shader() = default;
  explicit Shader(std::string shaderName, std::vector<Property> properties = {},
                  int renderQueue = kGeometryQueue);
  ~Shader() override;

  // A live shader of that name (the one registered last wins); none when there is none.
  static std::shared_ptr<Shader> Find(std::string_view shaderName);
  // Creates a built-in shader that stays findable for the rest of the run.
  static std::shared_ptr<Shader> AddBuiltIn(std::string shaderName, std::vector<Property> properties = {},
                                            int renderQueue = kGeometryQueue);

  // False when the shader is listed in the setting "render.unsupportedShaders".
  bool isSupported() const;
  int renderQueue() const { return renderQueue_; }
  const std::vector<Property>& properties() const { return properties_; }
  // Whether the shader declares a property of that id.
  bool HasProperty(int nameID) const;

  // The id of a property name; the same name gives the same id for the rest of the run.
  static int PropertyToID(std::string_view name);
  // The name of an id made by PropertyToID; empty for any other number.
  static const std::string& PropertyName(int nameID);

  // Shader globals by id; a none texture clears that global. A global never set reads as 0, the
  // colour (0, 0, 0, 0), the zero vector, the zero matrix or none.
  static void SetGlobalFloat(int nameID, float value);
  static void SetGlobalColor(int nameID, Color value);
  static void SetGlobalVector(int nameID, Vector4 value);
  static void SetGlobalMatrix(int nameID, const Matrix4x4& value);
  static void SetGlobalTexture(int nameID, std::shared_ptr<Texture> texture);
  static float GetGlobalFloat(int nameID);
  static Color GetGlobalColor(int nameID);
  static Vector4 GetGlobalVector(int nameID);
  static Matrix4x4 GetGlobalMatrix(int nameID);
  static std::shared_ptr<Texture> GetGlobalTexture(int nameID);
  // Global keywords by name; disabling one never enabled is fine.
  static void EnableKeyword(std::string_view keyword);
  static void DisableKeyword(std::string_view keyword);
  static bool IsKeywordEnabled(std::string_view keyword);
  // Forgets every global value and keyword (property ids stay), for tests.
  static void ClearGlobals();

 private:
  void Enter();
  void Leave();

  std::vector<Property> properties_;
  std::vector<int> propertyIds_;  // sorted
  int renderQueue_ = kGeometryQueue;
};

}  // namespace engine
