#pragma once

#include <vector>

#include "engine/core/math/vector3.h"
#include "tween/tween_enums.h"

namespace tween {

// A path through points in 3-D, walked at constant speed: its length is measured along a fixed number
// of subdivisions a segment, and a fraction of the way is that fraction of the measured length. A
// Catmull-Rom path (any type but Linear) doubles each end point as its outer control point.
class Path {
 public:
  static constexpr int kSubdivisionsPerSegment = 10;

  Path(std::vector<engine::Vector3> points, PathType type);

  float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
  // The point at the fraction (clamped to 0..1) of the way; the first point for a path of no length.
  engine::Vector3 PointAt(float fraction) const;

 private:
  // The point at parameter s (0..1) of segment index.
  engine::Vector3 SegmentPoint(std::size_t index, float s) const;

  std::vector<engine::Vector3> points_;
  PathType type_;
  // The length from the first point to each subdivision's end, kSubdivisionsPerSegment a segment.
  std::vector<float> lengths_;
};

}  // namespace tween
