/*
 * Derives the six planes bounding a view volume from the rows of its world-to-projection matrix,
 * with normals pointing inwards.
 */
#include "foundation/geometry_utility_helper.h"

#include <stdexcept>

namespace Halcyra {

namespace {

// The plane a * x + b * y + c * z + d >= 0 of a clip-space bound, scaled to a unit normal.
engine::Plane NormalisedPlane(engine::Vector4 coefficients) {
  engine::Vector3 normal(coefficients.x, coefficients.y, coefficients.z);
  float length = normal.magnitude();
  engine::Plane plane;
  if (length > 0.0f) {
    plane.normal = normal / length;
    plane.distance = coefficients.w / length;
  } else {
    // Without a direction there is nothing to scale, so dividing by zero is avoided and the
    // distance stays as given.
    plane.normal = engine::Vector3::zero;
    plane.distance = coefficients.w;
  }
  return plane;
}

}  // namespace

void GeometryUtilityHelper::ExtractPlanes(std::span<engine::Plane> planes,
                                          const engine::Matrix4x4& worldToProjectionMatrix) {
  if (planes.size() < 6) throw std::invalid_argument("ExtractPlanes needs an array of at least six planes");
  const engine::Vector4 x = worldToProjectionMatrix.GetRow(0);
  const engine::Vector4 y = worldToProjectionMatrix.GetRow(1);
  const engine::Vector4 z = worldToProjectionMatrix.GetRow(2);
  const engine::Vector4 w = worldToProjectionMatrix.GetRow(3);
  // A point is inside when -w <= x <= w, so w + x >= 0 bounds one side. With an identity matrix
  // this gives normal (1, 0, 0) and distance 1, that is x >= -1.
  planes[0] = NormalisedPlane(w + x);
  planes[1] = NormalisedPlane(w - x);
  planes[2] = NormalisedPlane(w + y);
  planes[3] = NormalisedPlane(w - y);
  // Depth is taken to run from -w to w as well.
  planes[4] = NormalisedPlane(w + z);
  planes[5] = NormalisedPlane(w - z);
}

void GeometryUtilityHelper::ExtractPlanes(std::span<engine::Plane> planes, const engine::Camera& camera) {
  // The camera matrix applies first, then the projection.
  ExtractPlanes(planes, camera.projectionMatrix() * camera.worldToCameraMatrix());
}

}  // namespace Halcyra
