#pragma once

#include "engine/core/behaviour.h"

namespace BrumelFramework {

// Writes shader values to the material of its object's renderer. So far only the component itself.
class MaterialProperty : public engine::Behaviour {
  ENGINE_OBJECT(MaterialProperty, engine::Behaviour)
};

}  // namespace BrumelFramework
