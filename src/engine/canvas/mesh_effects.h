#pragma once

#include <memory>

#include "engine/core/behaviour.h"

namespace engine {

class Graphic;
class Material;
class VertexHelper;

// A component that changes the mesh of the graphic on its object when the canvas rebuilds it, in
// component order after the graphic built it. Enabling and disabling it mark the mesh dirty.
class BaseMeshEffect : public Behaviour {
  ENGINE_OBJECT(BaseMeshEffect, Behaviour)

 public:
  Graphic* graphic() const;
  virtual void ModifyMesh(VertexHelper& mesh) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// A component that changes the material of the graphic on its object: the canvas hands the graphic's
// material through the object's modifiers in component order.
class MaterialModifier {
 public:
  virtual ~MaterialModifier() = default;
  virtual std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) = 0;
};

}  // namespace engine
