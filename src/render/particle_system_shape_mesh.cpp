/*
 * When the component starts, climbs from the particle system to an ancestor and points the
 * emission shape at the mesh of that ancestor's renderer. If the system, the ancestor or a
 * suitable renderer is absent, the shape stays as it was.
 */
#include "render/particle_system_shape_mesh.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

namespace {

void DescribeParticleSystemShapeMesh(engine::TypeBuilder<ParticleSystemShapeMesh>& type) {
  type.Field("meshLayer", &ParticleSystemShapeMesh::meshLayer);
}

}  // namespace

ENGINE_DEFINE_TYPE(ParticleSystemShapeMesh, "ParticleSystemShapeMesh", &DescribeParticleSystemShapeMesh)

void ParticleSystemShapeMesh::Start() {
  auto* system = GetComponent<engine::ParticleSystem>();
  if (!system) return;
  engine::Transform* reached = system->transform();
  // Runs meshLayer + 1 times: -1 stays on the system's object, 0 reaches its parent and 1 its
  // grandparent. The null test ends the climb above the root.
  for (int climbed = 0; climbed <= meshLayer && reached; ++climbed) reached = reached->parent();
  if (!reached) return;
  engine::Renderer* renderer = reached->gameObject()->GetComponent<engine::Renderer>();
  if (auto* mesh = dynamic_cast<engine::MeshRenderer*>(renderer)) {
    system->shape.mesh = mesh->additionalVertexStreams;
    system->shape.meshRenderer = engine::Ref<engine::MeshRenderer>(mesh);
  } else if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer)) {
    system->shape.mesh = skinned->sharedMesh;
    system->shape.skinnedMeshRenderer = engine::Ref<engine::SkinnedMeshRenderer>(skinned);
  }
}
