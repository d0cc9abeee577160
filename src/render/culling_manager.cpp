/*
 * Switches off registered renderers that a camera cannot see and switches them back on after its
 * render. CullingRenderers tests the boxes and passes each renderer it hides to Keep, which
 * records it; RestoreRenderers walks those records and resets the count. The two calls must
 * alternate, one pair per camera render.
 */
#include "render/culling_manager.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/render/geometry_utility.h"
#include "render/halcyra_renderer.h"

namespace Halcyra {

namespace {

bool AnyBoxSeen(std::span<const engine::Plane> planes, const std::vector<engine::Bounds>& boxes) {
  return std::any_of(boxes.begin(), boxes.end(), [planes](const engine::Bounds& box) {
    return engine::GeometryUtility::TestPlanesAABB(planes, box);
  });
}

}  // namespace

void CullingManager::CullingRenderers(std::span<const engine::Plane> planes) {
  if (culledCount != 0) {
    engine::Debug::Assert(false,
                          "CullingManager::CullingRenderers: the renderers culled for the last camera "
                          "were not restored");
  }
  for (HalcyraRenderer* renderer : renderers) {
    const std::optional<std::vector<engine::Bounds>>& boxes = renderer->CustomBounds();
    if (!boxes || boxes->empty()) continue;
    if (AnyBoxSeen(planes, *boxes)) continue;
    // Only a renderer that is on now is switched off, so the restore gives back exactly what it took.
    engine::Renderer* target = renderer->ZorinRenderer();
    if (!target || !target->enabled()) continue;
    target->set_enabled(false);
    Keep(target);
  }
}

void CullingManager::Keep(engine::Renderer* culled) {
  // Entries are reused from the front: one that already names this renderer stays untouched, a
  // different one is replaced, and the vector grows only when all are in use.
  if (culledCount == culledRenderers.size()) {
    culledRenderers.emplace_back(culled);
  } else if (culledRenderers[culledCount].get() != culled) {
    culledRenderers[culledCount] = engine::Ref<engine::Renderer>(culled);
  }
  ++culledCount;
}

void CullingManager::RestoreRenderers() {
  for (const engine::Ref<engine::Renderer>& culled : CulledRenderers()) {
    if (engine::Renderer* renderer = culled.get()) renderer->set_enabled(true);
  }
  // Only the count is reset; the old entries remain for Keep to compare with.
  culledCount = 0;
}

}  // namespace Halcyra
