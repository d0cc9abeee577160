/*
 * Registers the mesh filter with its saved mesh, and makes an empty mesh when one is asked for and
 * none is set.
 */
#include "engine/render/mesh_filter.h"

namespace engine {

namespace {

void DescribeMeshFilter(TypeBuilder<MeshFilter>& type) { type.Field("sharedMesh", &MeshFilter::sharedMesh); }

}  // namespace

ENGINE_DEFINE_TYPE(MeshFilter, "engine.MeshFilter", &DescribeMeshFilter)

Mesh* MeshFilter::mesh() {
  if (!sharedMesh) sharedMesh = MakeObject<Mesh>();
  return sharedMesh.get();
}

}  // namespace engine
