#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

// Anything that draws an object. Nothing is drawn headless; the renderers mark what would be.
class Renderer : public Component {
  ENGINE_OBJECT(Renderer, Component)
};

// Draws the object's mesh.
class MeshRenderer : public Renderer {
  ENGINE_OBJECT(MeshRenderer, Renderer)
};

// Draws a mesh deformed by a skeleton of bone transforms.
class SkinnedMeshRenderer : public Renderer {
  ENGINE_OBJECT(SkinnedMeshRenderer, Renderer)

  // Saved fields: the skeleton's root and the bones the mesh's vertices are bound to, in the mesh's order.
  Ref<Transform> rootBone;
  std::vector<Ref<Transform>> bones;
};

}  // namespace engine
