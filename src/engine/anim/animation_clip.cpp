/*
 * Describes the clip's fields for the type registry, in a record built at the first call and
 * shared by later ones.
 */
#include "engine/anim/animation_clip.h"

namespace engine {

const RecordInfo& AnimationClip::StaticRecord() {
  static const RecordInfo info =
      MakeRecord<AnimationClip>("engine.AnimationClip", [](RecordBuilder<AnimationClip>& record) {
        record.Field("name", &AnimationClip::name)
            .Field("length", &AnimationClip::length)
            .Field("loop", &AnimationClip::loop);
      });
  return info;
}

}  // namespace engine
