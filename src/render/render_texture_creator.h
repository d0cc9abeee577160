#pragma once

#include "engine/core/behaviour.h"

namespace Vesk {

// Shows models of a preview rig on a texture widget through a render texture. So far only the
// component itself.
class RenderTextureCreator : public engine::Behaviour {
  ENGINE_OBJECT(RenderTextureCreator, engine::Behaviour)
};

}  // namespace Vesk
