#pragma once

#include <span>

#include "engine/core/math/bounds.h"
#include "engine/core/math/plane.h"

namespace engine {

// Geometry tests that cameras and culling code share.
class GeometryUtility {
 public:
  // True unless the box lies wholly behind one of the planes (on the side its normal points away
  // from): a conservative frustum test that keeps boxes crossing a corner of the view.
  static bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);
};

}  // namespace engine
