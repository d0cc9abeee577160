#include "render/effect_control.h"

namespace Halcyra {

namespace {

void DescribeEffectControl(engine::TypeBuilder<EffectControl>& type) {
  type.Field("looping", &EffectControl::looping)
      .Field("delay", &EffectControl::delay)
      .Field("duration", &EffectControl::duration)
      .Field("fadeout", &EffectControl::fadeout)
      .Field("playbackSpeed", &EffectControl::playbackSpeed);
}

}  // namespace

ENGINE_DEFINE_TYPE(EffectControl, "Halcyra.EffectControl", &DescribeEffectControl)

}  // namespace Halcyra
