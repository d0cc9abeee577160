#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {

// A mesh, known by its name. Nothing is drawn, so no vertices are kept: renderers and particle
// shapes only point at it.
class Mesh : public Object {
  ENGINE_OBJECT(Mesh, Object)

 public:
  Mesh() = default;
  explicit Mesh(std::string meshName) : Object(std::move(meshName)) {}
};

}  // namespace engine
