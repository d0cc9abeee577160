#include "engine/physics/polygon_collider_2d.h"

#include "engine/core/transform.h"

namespace engine {

namespace {

void DescribePolygonCollider2D(TypeBuilder<PolygonCollider2D>& type) {
  type.Field("points", &PolygonCollider2D::points).Field("offset", &PolygonCollider2D::offset);
}

}  // namespace

ENGINE_DEFINE_TYPE(PolygonCollider2D, "engine.PolygonCollider2D", &DescribePolygonCollider2D)

// Even-odd rule: a ray to the right of the point crosses the outline an odd number of times.
bool PolygonCollider2D::OverlapPoint(Vector2 worldPoint) const {
  if (points.size() < 3) return false;
  const Transform* place = transform();
  const Vector3 local3 =
      place->InverseTransformPoint(Vector3(worldPoint.x, worldPoint.y, place->position().z));
  const Vector2 local(local3.x - offset.x, local3.y - offset.y);
  bool inside = false;
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vector2 a = points[i];
    const Vector2 b = points[j];
    if ((a.y > local.y) != (b.y > local.y) && local.x < (b.x - a.x) * (local.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

}  // namespace engine
