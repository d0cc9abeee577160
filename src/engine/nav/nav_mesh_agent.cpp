#include "engine/nav/nav_mesh_agent.h"

ENGINE_DEFINE_TYPE(engine::NavMeshAgent, "engine.NavMeshAgent")
