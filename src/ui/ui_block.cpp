/*
 * Provides two graphics that draw nothing but still take pointer hits; the polygon one narrows
 * them to a 2D collider that it looks up on first use.
 */
#include "ui/ui_block.h"

#include "engine/render/camera.h"

namespace Halcyra {

ENGINE_DEFINE_TYPE(UIBlock, "Halcyra.UIBlock")
ENGINE_DEFINE_TYPE(UIBlockPolygon, "Halcyra.UIBlockPolygon")

void UIBlock::OnPopulateMesh(engine::VertexHelper& mesh) { mesh.Clear(); }

void UIBlockPolygon::OnPopulateMesh(engine::VertexHelper& mesh) { mesh.Clear(); }

engine::PolygonCollider2D* UIBlockPolygon::GetPolygonCollider() const {
  // The flag marks the search as done even when it found nothing, so an object without a collider
  // is not searched on every hit test.
  if (!looked) {
    looked = true;
    cachedCollider = GetComponent<engine::PolygonCollider2D>();
  }
  return cachedCollider.get();
}

bool UIBlockPolygon::IsRaycastLocationValid(engine::Vector2 screenPoint,
                                            const engine::Camera* eventCamera) const {
  const engine::PolygonCollider2D* collider = GetPolygonCollider();
  if (!collider) return false;
  // Without a camera the screen point is compared with the collider unchanged.
  if (!eventCamera) return collider->OverlapPoint(screenPoint);
  const engine::Vector3 world =
      eventCamera->ScreenToWorldPoint(engine::Vector3(screenPoint.x, screenPoint.y, 0));
  return collider->OverlapPoint(engine::Vector2(world.x, world.y));
}

}  // namespace Halcyra
