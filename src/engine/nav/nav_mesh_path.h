#pragma once

#include <vector>

#include "engine/core/math/vector3.h"

namespace engine {

enum class NavMeshPathStatus {
  PathComplete = 0,  // the path reaches its target
  PathPartial = 1,   // the target is not reachable: the path ends at the nearest reachable point
  PathInvalid = 2,   // no path: an end lies on no triangle
};

// A path over the navigation mesh as corner points, the first at the start.
class NavMeshPath {
 public:
  const std::vector<Vector3>& corners() const { return corners_; }
  NavMeshPathStatus status() const { return status_; }
  void ClearCorners() {
    corners_.clear();
    status_ = NavMeshPathStatus::PathInvalid;
  }
  void Set(std::vector<Vector3> corners, NavMeshPathStatus status) {
    corners_ = std::move(corners);
    status_ = status;
  }
  // The length along the corners.
  float Length() const;

 private:
  std::vector<Vector3> corners_;
  NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

}  // namespace engine
