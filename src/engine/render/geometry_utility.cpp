#include "engine/render/geometry_utility.h"

#include <cmath>

namespace engine {

bool GeometryUtility::TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds) {
  for (const Plane& plane : planes) {
    // The box's reach towards the plane's front, measured along the normal.
    const float reach = std::abs(plane.normal.x) * bounds.extents.x +
                        std::abs(plane.normal.y) * bounds.extents.y +
                        std::abs(plane.normal.z) * bounds.extents.z;
    if (plane.GetDistanceToPoint(bounds.center) + reach < 0.0f) return false;
  }
  return true;
}

}  // namespace engine
