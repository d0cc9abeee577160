#include "engine/core/animation_curve.h"

#include <algorithm>

namespace engine {

const RecordInfo& Keyframe::StaticRecord() {
  static const RecordInfo info = MakeRecord<Keyframe>("engine.Keyframe", [](RecordBuilder<Keyframe>& record) {
    record.Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
  });
  return info;
}

const RecordInfo& AnimationCurve::StaticRecord() {
  static const RecordInfo info =
      MakeRecord<AnimationCurve>("engine.AnimationCurve", [](RecordBuilder<AnimationCurve>& record) {
        record.AfterLoad([](AnimationCurve& curve) { curve.SortKeys(); })
            .Field("keys", &AnimationCurve::keys);
      });
  return info;
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> initial) : keys(initial) { SortKeys(); }

void AnimationCurve::SortKeys() {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= static_cast<int>(keys.size())) return -1;
  keys.erase(keys.begin() + index);
  auto place = std::upper_bound(keys.begin(), keys.end(), key.time,
                                [](float t, const Keyframe& other) { return t < other.time; });
  return static_cast<int>(keys.insert(place, key) - keys.begin());
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  if (!(time > keys.front().time)) return keys.front().value;
  if (!(time < keys.back().time)) return keys.back().value;
  auto right = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& b = *right;
  const Keyframe& a = *(right - 1);
  const float span = b.time - a.time;
  if (!(span > 0.0f)) return b.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  return (2.0f * s3 - 3.0f * s2 + 1.0f) * a.value + (s3 - 2.0f * s2 + s) * a.outTangent * span +
         (-2.0f * s3 + 3.0f * s2) * b.value + (s3 - s2) * b.inTangent * span;
}

}  // namespace engine
