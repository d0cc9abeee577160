#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/type_registry.h"

namespace engine {

// One key of an animation curve: the value at a time, with the slopes arriving at it and leaving it.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  static const RecordInfo& StaticRecord();
};

// A curve through keys ordered by time: cubic Hermite between two keys (the left key's out-tangent and
// the right key's in-tangent as slopes), the first or last key's value outside them, 0 without keys.
// A saved field: its keys are sorted by time after loading.
struct AnimationCurve {
  std::vector<Keyframe> keys;

  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> initial);

  float Evaluate(float time) const;
  void SortKeys();
  // Puts key in place of the key at index and keeps the keys in time order; the key's new index, or
  // -1 (and no change) for an index outside the keys.
  int MoveKey(int index, const Keyframe& key);

  static const RecordInfo& StaticRecord();
};

}  // namespace engine
