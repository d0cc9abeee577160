#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"

namespace engine {

// A shader, known by its name ("UI/Grayscale"). Nothing is compiled; a shader is a name that materials
// point at. Every live shader, built in or loaded from a bundle, can be found by name.
class Shader : public Object {
  ENGINE_OBJECT(Shader, Object)

 public:
  Shader() = default;
  explicit Shader(std::string shaderName);
  ~Shader() override;

  // A live shader of that name (the one registered last wins); none when there is none.
  static std::shared_ptr<Shader> Find(std::string_view shaderName);
  // Creates a built-in shader that stays findable for the rest of the run.
  static std::shared_ptr<Shader> AddBuiltIn(std::string shaderName);

  bool isSupported() const { return true; }

 private:
  void Enter();
  void Leave();
};

}  // namespace engine
