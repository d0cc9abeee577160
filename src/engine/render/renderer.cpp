#include "engine/render/renderer.h"

namespace engine {

ENGINE_DEFINE_TYPE(Renderer, "engine.Renderer")
ENGINE_DEFINE_TYPE(MeshRenderer, "engine.MeshRenderer")
ENGINE_DEFINE_TYPE(SkinnedMeshRenderer, "engine.SkinnedMeshRenderer")

}  // namespace engine
