#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace engine {

// Holds the mesh that the object's mesh renderer draws.
class MeshFilter : public Component {
  ENGINE_OBJECT(MeshFilter, Component)

 public:
  // The filter's mesh; a new empty one, kept from then on, when the filter has none.
  Mesh* mesh();

  // Saved field.
  std::shared_ptr<Mesh> sharedMesh;
};

}  // namespace engine
