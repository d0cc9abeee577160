/*
 * Measures a path once in the constructor by summing short chords, then finds points by distance
 * rather than by curve parameter. PointAt looks up the chord holding the wanted distance and lets
 * SegmentPoint compute the position. The points never change after construction, so the measured
 * lengths stay valid.
 */
#include "tween/path.h"

#include <algorithm>

#include "engine/core/math/mathf.h"

namespace tween {

using engine::Vector3;

Path::Path(std::vector<Vector3> points, PathType type) : points_(std::move(points)), type_(type) {
  // Without a segment lengths_ stays empty, and PointAt answers from its first line.
  if (points_.size() < 2) return;
  const std::size_t segments = points_.size() - 1;
  lengths_.reserve(segments * kSubdivisionsPerSegment);
  float total = 0.0f;
  Vector3 previous = points_.front();
  for (std::size_t segment = 0; segment < segments; ++segment) {
    for (int step = 1; step <= kSubdivisionsPerSegment; ++step) {
      const Vector3 point = SegmentPoint(segment, static_cast<float>(step) / kSubdivisionsPerSegment);
      total += Vector3::Distance(previous, point);
      lengths_.push_back(total);
      previous = point;
    }
  }
}

Vector3 Path::PointAt(float fraction) const {
  if (!(length() > 0.0f)) return points_.empty() ? Vector3::zero : points_.front();
  const float wanted = engine::Mathf::Clamp01(fraction) * length();
  const auto reached = std::lower_bound(lengths_.begin(), lengths_.end(), wanted);
  // Keeps the index on the last chord should the search run off the end.
  const std::size_t sample = std::min<std::size_t>(reached - lengths_.begin(), lengths_.size() - 1);
  const float from = sample == 0 ? 0.0f : lengths_[sample - 1];
  const float span = lengths_[sample] - from;
  const float within = span > 0.0f ? (wanted - from) / span : 0.0f;
  const std::size_t segment = sample / kSubdivisionsPerSegment;
  // Sample 23 with within = 0.5 lies in segment 2 at s = (3 + 0.5) / 10 = 0.35.
  const float s = (static_cast<float>(sample % kSubdivisionsPerSegment) + within) / kSubdivisionsPerSegment;
  return SegmentPoint(segment, s);
}

Vector3 Path::SegmentPoint(std::size_t index, float s) const {
  const Vector3& p1 = points_[index];
  const Vector3& p2 = points_[index + 1];
  if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, s);
  const Vector3& p0 = index == 0 ? p1 : points_[index - 1];
  const Vector3& p3 = index + 2 < points_.size() ? points_[index + 2] : p2;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // The cubic gives p1 at s = 0 and p2 at s = 1, so neighbouring segments join.
  return 0.5f * (2.0f * p1 + (p2 - p0) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * s3);
}

}  // namespace tween
