#pragma once

#include "engine/core/component.h"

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
};

}  // namespace engine
