#pragma once

#include <span>

#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/plane.h"
#include "engine/render/camera.h"

namespace Halcyra {

// Frustum planes written into the caller's array, so per-frame culling allocates nothing.
class GeometryUtilityHelper {
 public:
  // Fills the first six planes (left, right, bottom, top, near, far; normals point inward) of the
  // frustum of a world-to-projection matrix. Throws std::invalid_argument for fewer than six planes.
  static void ExtractPlanes(std::span<engine::Plane> planes,
                            const engine::Matrix4x4& worldToProjectionMatrix);
  // The camera's frustum: its projection matrix times its world-to-camera matrix.
  static void ExtractPlanes(std::span<engine::Plane> planes, const engine::Camera& camera);
};

}  // namespace Halcyra
