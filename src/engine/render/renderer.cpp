#include "engine/render/renderer.h"

namespace engine {

namespace {

void DescribeSkinnedMeshRenderer(TypeBuilder<SkinnedMeshRenderer>& type) {
  type.Field("rootBone", &SkinnedMeshRenderer::rootBone).Field("bones", &SkinnedMeshRenderer::bones);
}

}  // namespace

ENGINE_DEFINE_TYPE(Renderer, "engine.Renderer")
ENGINE_DEFINE_TYPE(MeshRenderer, "engine.MeshRenderer")
ENGINE_DEFINE_TYPE(SkinnedMeshRenderer, "engine.SkinnedMeshRenderer", &DescribeSkinnedMeshRenderer)

}  // namespace engine
