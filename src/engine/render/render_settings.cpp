#include "engine/render/render_settings.h"

namespace engine {

RenderSettings::State& RenderSettings::state() {
  // Never destroyed: the cubemap may be freed after other statics at exit.
  static auto* settings = new State;
  return *settings;
}

}  // namespace engine
