/*
 * Extracts the camera's frustum planes before culling, has the shared culling manager hide
 * renderers by them, and has it restore them after the render.
 */
#include "render/culling_camera.h"

#include "engine/core/game_object.h"
#include "foundation/geometry_utility_helper.h"
#include "render/culling_manager.h"

namespace Dovrin {

ENGINE_DEFINE_TYPE(CullingCamera, "Dovrin.CullingCamera")

void CullingCamera::Awake() { camera = engine::Ref<engine::Camera>(GetComponent<engine::Camera>()); }

void CullingCamera::OnPreCull() {
  engine::Camera* own = camera.get();
  if (!own) return;
  // Extracted anew for each render, because the camera may have moved.
  Halcyra::GeometryUtilityHelper::ExtractPlanes(frustumPlanes, *own);
  Halcyra::CullingManager::Instance().CullingRenderers(frustumPlanes);
}

void CullingCamera::OnPostRender() { Halcyra::CullingManager::Instance().RestoreRenderers(); }

}  // namespace Dovrin
