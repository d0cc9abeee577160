#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// Makes the particle system on its object emit from the mesh of a renderer above it: `meshLayer`
// levels above the system's parent, or the system's own object for -1 (and anything below it). A
// mesh renderer gives its extra vertex-stream mesh, a skinned mesh renderer its shared mesh.
class ParticleSystemShapeMesh : public engine::Behaviour {
  ENGINE_OBJECT(ParticleSystemShapeMesh, engine::Behaviour)

 public:
  // Saved field.
  std::int32_t meshLayer = -1;

 protected:
  void Start() override;
};
