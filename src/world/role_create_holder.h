#pragma once

#include "engine/core/behaviour.h"

namespace Vesk {

// Marks the role-creation scene; it has no behaviour.
class RoleCreateHolder : public engine::Behaviour {
  ENGINE_OBJECT(RoleCreateHolder, engine::Behaviour)
};

}  // namespace Vesk
