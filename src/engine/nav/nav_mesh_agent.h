#pragma once

#include "engine/core/behaviour.h"

namespace engine {

// An agent that walks the scene's navigation mesh. So far only the component itself.
class NavMeshAgent : public Behaviour {
  ENGINE_OBJECT(NavMeshAgent, Behaviour)
};

}  // namespace engine
