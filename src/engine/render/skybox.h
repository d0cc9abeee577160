#pragma once

#include "engine/core/behaviour.h"

namespace engine {

// A camera's own sky. So far only the component itself.
class Skybox : public Behaviour {
  ENGINE_OBJECT(Skybox, Behaviour)
};

}  // namespace engine
