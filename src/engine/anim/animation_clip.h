#pragma once

#include <string>

#include "engine/core/type_registry.h"

namespace engine {

// A clip as the headless engine knows it: a name, the length of one cycle and whether it loops. It
// carries no curves; what plays is only time.
struct AnimationClip {
  std::string name;
  float length = 0.0f;  // seconds of one cycle
  bool loop = false;

  // The seconds one cycle of a clip takes when played: no clip, or a length of 0 or less, counts as 1.
  static float CycleLength(const AnimationClip* clip) {
    return clip && clip->length > 0.0f ? clip->length : 1.0f;
  }

  static const RecordInfo& StaticRecord();
};

}  // namespace engine
