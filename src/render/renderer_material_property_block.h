#pragma once

#include "engine/core/behaviour.h"

namespace Vitrel {

// Per-renderer shader-value overrides. So far only the component itself.
class RendererMaterialPropertyBlock : public engine::Behaviour {
  ENGINE_OBJECT(RendererMaterialPropertyBlock, engine::Behaviour)
};

}  // namespace Vitrel
