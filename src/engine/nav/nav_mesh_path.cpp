/*
 * Sums the 3D distances between successive corners, giving 0 below two corners.
 */
#include "engine/nav/nav_mesh_path.h"

namespace engine {

float NavMeshPath::Length() const {
  float length = 0.0f;
  for (std::size_t i = 1; i < corners_.size(); ++i) length += (corners_[i] - corners_[i - 1]).magnitude();
  return length;
}

}  // namespace engine
