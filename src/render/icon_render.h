#pragma once

#include "engine/core/behaviour.h"

namespace Vesk {

// Shows an icon texture on its object's renderer. So far only the component itself.
class IconRender : public engine::Behaviour {
  ENGINE_OBJECT(IconRender, engine::Behaviour)
};

}  // namespace Vesk
